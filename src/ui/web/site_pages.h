// Opening the maker's web site pages named in site_paths.h.
#pragma once

#include <string>

// The site's address followed by `path` (one of site_paths.h), GBK.
std::string SitePageAddress(const char* path);

// Opens the site page at `path` in the user's browser. When the desktop has
// no browser to hand it to, a message says so and names the address, so the
// user can open it by hand; the program does not wait for the browser.
void OpenSitePage(const char* path);
