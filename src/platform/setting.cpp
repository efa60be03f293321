/*
 * Reads settings from environment variables, falling back to defaults.
 */
#include "platform/setting.h"

#include <cstdlib>

namespace platform {

std::string SettingOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

std::string SiteAddressSetting(const char* name, const std::string& fallback) {
  std::string address = SettingOr(name, fallback);
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

}  // namespace platform
