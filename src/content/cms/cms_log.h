/*
 * Forwards formatted messages to CMSDebugOutput under one of three severities. Since the format is
 * a fmt::format_string, a mismatch between placeholders and arguments stops the build rather than
 * failing at run time, which also means the format must be a constant.
 */
#pragma once

#include "content/cms/cms_utilities.h"

/// Formats the lines of the content log.
namespace Nimbra::CmsLog {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    CmsUtilities::CMSDebugOutput(CmsUtilities::LogErrorType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    CmsUtilities::CMSDebugOutput(CmsUtilities::LogErrorType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    CmsUtilities::CMSDebugOutput(CmsUtilities::LogErrorType::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Nimbra::CmsLog
