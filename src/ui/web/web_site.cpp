/*
 * Reads the site address setting; the .invalid fallback never resolves.
 */
#include "ui/web/web_site.h"

#include "platform/setting.h"

namespace platform {

std::string WebSiteAddress() { return SiteAddressSetting("NAMESMITH_SITE_URL", "http://namesmith.invalid"); }

}  // namespace platform
