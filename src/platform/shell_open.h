// Handing a web address or a file to the desktop: the address opens in the
// user's browser, the file in the program the desktop associates with it.
// The program does not wait for either.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens `address` (an http: or https: address, GBK) in the browser. False
// when the desktop could not hand it to a browser.
bool OpenInBrowser(const std::string& address);

// How OpenDocument asks the program to show itself; the desktop decides in
// the end, so this is a wish, not a promise.
enum ShowMode : int { kShowNormal = 0, kShowHidden = 1, kShowMinimizedInactive = 2 };

// Opens the file at `path` (a path of the file system, as ProgramDirectory
// gives it) in its associated program. `parameters` are for programs that
// take them; the desktop's file association takes none, so they are not
// passed on. False when the file does not exist or the desktop could not
// open it.
bool OpenDocument(const std::string& path, const std::string& parameters = std::string(),
                  int show_mode = kShowNormal);

// Test hook: while set, every request goes to `hook` instead of the desktop;
// it gets the URL that would be opened (UTF-8, "file://..." for a file) and
// its answer is the request's result (OpenDocument still answers false for a
// missing file without asking it). Pass an empty function to remove it.
using ShellOpenHook = std::function<bool(const std::string& url)>;
void SetShellOpenHookForTesting(ShellOpenHook hook);

}  // namespace platform
