// Printing the page a browser control shows, for the 打印 buttons of the page
// windows. The print dialog is the user's to answer, so tests replace it.
#pragma once

#include <functional>

namespace widgets {
class BrowserView;
}

// Prints the page `browser` shows through its print command, with the print
// dialog. Nothing when `browser` is null.
void PrintBrowserPage(widgets::BrowserView* browser);

// Test hook: while set, PrintBrowserPage hands the browser to `hook` instead
// of opening the dialog. Pass an empty function to remove it.
using PrintHook = std::function<void(widgets::BrowserView*)>;
void SetPrintHookForTesting(PrintHook hook);
