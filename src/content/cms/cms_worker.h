#pragma once

#include "content/cms/cms_utilities.h"

namespace Nimbra {

/// A content job that is started once and then polled, or awaited by a routine.
class CmsWorker {
public:
    bool KeepWaiting() const { return !IsCompleted; }

    bool IsCompleted = false;
    /// Empty without an error.
    std::string Error;
    CmsErrorType ErrorType = CmsErrorType::None;

protected:
    void Begin() { *this = {}; }

    void Complete(CmsErrorType type = CmsErrorType::None, std::string error = {}) {
        IsCompleted = true;
        Error = std::move(error);
        ErrorType = type;
    }
};

} // namespace Nimbra
