// The addresses of the maker's web site, a setting: NAMESMITH_SITE_URL
// (scheme and host, e.g. "http://example.org"), by default a host that can
// never be reached, so that a link fails at once instead of going anywhere.
#pragma once

#include <string>

namespace platform {

// The site address without a trailing "/"; links append their own path.
std::string WebSiteAddress();

}  // namespace platform
