/*
 * Builds a page address by appending a path to the configured site address, and hands it to the
 * desktop browser.
 */
#include "ui/web/site_pages.h"

#include "frame/show_message.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "ui/web/web_site.h"

namespace {

// Ends with a line break, so the address follows on its own line.
constexpr char kNoBrowser[] = "无法启动浏览器，请手动打开网址：\r\n";

}  // namespace

std::string SitePageAddress(const char* path) { return platform::WebSiteAddress() + path; }

void OpenSitePage(const char* path) {
  const std::string address = SitePageAddress(path);
  if (!platform::OpenInBrowser(address)) ShowMessage(kNoBrowser + address, platform::kMbOk | platform::kMbIconWarning);
}
