// The links of the knowledge, help and consultation menus to the maker's web
// site. The menu handlers themselves (OnPregnancyPrepSelected ...
// OnDownloadLatestSelected) are declared with the main window's other
// handlers in pending_handlers.h; each opens its page in the browser, except
// 关于软件 and 在线咨询, which show the about and consultation windows.
#pragma once

#include <string>

// The site's address followed by `path` (one of site_paths.h), GBK.
std::string SitePageAddress(const char* path);

// Opens the site page at `path` in the user's browser. When the desktop has
// no browser to hand it to, a message says so and names the address, so the
// user can open it by hand; the program does not wait for the browser.
void OpenSitePage(const char* path);
