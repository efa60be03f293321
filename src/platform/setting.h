// The program's settings that live outside config.dat: environment
// variables, each with a default.
#pragma once

#include <string>

namespace platform {

// The value of the environment variable `name`, or `fallback` when it is
// unset or empty.
std::string SettingOr(const char* name, const std::string& fallback);

// A site address setting (scheme and host) without trailing "/": callers
// append their own path.
std::string SiteAddressSetting(const char* name, const std::string& fallback);

}  // namespace platform
