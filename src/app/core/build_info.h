#pragma once

#include <string>

namespace Nimbra::BuildInfo {

inline constexpr int BuildNumber = 0;
inline constexpr int VCSNumber = 0;

/// "HH:mm:ss" and "yyyy-MM-dd" on the local clock, fixed when either is first asked for.
std::string BuildTime();
std::string BuildDate();

} // namespace Nimbra::BuildInfo
