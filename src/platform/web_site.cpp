/*
 * Returns the site address from NAMESMITH_SITE_URL, or a fixed fallback when unset or empty,
 * without trailing slashes.
 */
#include "platform/web_site.h"

#include <cstdlib>

namespace platform {

std::string WebSiteAddress() {
  const char* setting = std::getenv("NAMESMITH_SITE_URL");
  std::string address = setting != nullptr && *setting != '\0' ? setting : "http://namesmith.invalid";
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

}  // namespace platform
