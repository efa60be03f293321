/*
 * Sends page printing to the test hook when one is set, otherwise to the browser's own print
 * dialog.
 */
#include "ui/details/page_print.h"

#include "widgets/browser_view.h"

namespace {

PrintHook printHook;

}  // namespace

void PrintBrowserPage(widgets::BrowserView* browser) {
  if (browser == nullptr) return;
  if (printHook) printHook(browser);
  else browser->PrintWithDialog();
}

void SetPrintHookForTesting(PrintHook hook) { printHook = std::move(hook); }
