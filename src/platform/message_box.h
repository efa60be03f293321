// Message boxes, the stand-in for MessageBoxA and MessageBoxTimeoutA. Texts are
// GBK; flags are the Windows style bits (buttons in the low nibble, icon in
// 0x10..0x40, 0x1000 system-modal).
#pragma once

#include <functional>
#include <string>

namespace platform {

// Windows style bits and results that callers use.
enum : unsigned {
  kMbOk = 0x0, kMbOkCancel = 0x1, kMbYesNoCancel = 0x3, kMbYesNo = 0x4,
  kMbIconStop = 0x10, kMbIconQuestion = 0x20, kMbIconWarning = 0x30, kMbIconInfo = 0x40,
  kMbSystemModal = 0x1000,
};
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7, kIdTimeout = 32000 };

struct MessageBoxRequest {
  std::string text;    // GBK
  std::string title;   // GBK
  unsigned flags = 0;
  int timeout_ms = 0;  // 0: stays until answered
  void* owner = nullptr;  // a QWidget*, or null
};

// Shows a modal box and returns the pressed button's identifier (kIdOk, ...),
// or kIdTimeout when a time-out closed it. Callable from any thread: a box
// asked for off the UI thread is shown on the UI thread while the caller waits.
// Without a GUI application the box is written to standard error and kIdOk
// is returned.
int ShowMessageBox(const MessageBoxRequest& request);

// Writes the box's title and text to standard error, as UTF-8, in place of
// showing it: "[title] text" and a line end.
void WriteMessageToStandardError(const MessageBoxRequest& request);

// For the end of the program, when nobody is left to answer: closes every box
// now shown as if its default (first) button was pressed, and from now on
// answers every box that a worker thread asks for with that button at once,
// without showing it, so that no worker stays waiting for a box. Boxes of the
// UI thread itself still show. The closed boxes' event loops return once the
// code running inside them has returned.
void DismissMessageBoxes();

// The part of DismissMessageBoxes that concerns the workers: from now on
// every box that a worker thread asks for is answered with its default button
// at once, unseen. The boxes now shown are left as they are: for an end of
// the process that comes from inside a box's loop, which never returns.
void AnswerWorkerMessageBoxesUnseen();

// The number of boxes whose event loop is running on the UI thread (closed
// ones count until their loop has returned).
int OpenMessageBoxCount();

// Shows the boxes of worker threads again, after DismissMessageBoxes. For a
// new main window of the same process (tests).
void ShowWorkerMessageBoxesAgain();

// Test hook: while set, every box is handed to `hook` on the calling thread
// instead of being shown, and its result is the hook's answer. Pass an empty
// function to remove it.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace platform
