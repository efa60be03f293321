/*
 * Runs Windows-style message boxes through Qt, or hands them to a test hook or to standard error.
 * ShowMessageBox runs a box directly on the UI thread; from a worker it makes a blocking queued
 * call, so the box runs on the UI thread while the worker waits. Each UI-thread box stays in
 * openBoxes while its loop runs, so DismissMessageBoxes can close it with the default stored on
 * it. Once answerWorkersUnseen is set, worker requests get that default without a box.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/qt_text.h"

namespace platform {
namespace {

std::mutex hook_mutex;
MessageBoxHook hook;

// The boxes whose loop runs on the UI thread, innermost last (UI thread only).
std::vector<QMessageBox*> openBoxes;
// Set by DismissMessageBoxes: worker boxes are answered unseen.
std::atomic<bool> answerWorkersUnseen{false};

// The button a box closed by DismissMessageBoxes is answered with: the first
// one, as Windows makes it the default.
QMessageBox::StandardButton DefaultButton(unsigned flags) {
  // The low nibble picks the button set, and kMbOk or any unknown value answers Ok: 0x3 gives Yes,
  // 0x2 gives Ok.
  switch (flags & 0xF) {
    case kMbOkCancel: return QMessageBox::Ok;
    case kMbYesNoCancel:
    case kMbYesNo: return QMessageBox::Yes;
  }
  return QMessageBox::Ok;
}

// Ok and any other value, such as the NoButton a time-out passes to done, map to kIdOk; Yes gives
// kIdYes (6).
int IdOf(int pressed) {
  switch (pressed) {
    case QMessageBox::Cancel: return kIdCancel;
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    default: return kIdOk;
  }
}

QMessageBox::Icon IconOf(unsigned flags) {
  // 0x30 gives Warning; a value outside the four, such as 0x50, shows no icon.
  switch (flags & 0xF0) {
    case kMbIconStop: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconWarning: return QMessageBox::Warning;
    case kMbIconInfo: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

int ShowOnUiThread(const MessageBoxRequest& request) {
  QMessageBox box(IconOf(request.flags), FromGbk(request.title), FromGbk(request.text),
                  QMessageBox::NoButton, static_cast<QWidget*>(request.owner));
  switch (request.flags & 0xF) {
    case kMbOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case kMbYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case kMbYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
  }
  if (request.flags & kMbSystemModal) box.setWindowModality(Qt::ApplicationModal);
  bool timed_out = false;
  if (request.timeout_ms > 0) {
    // The box is the timer's context, so a box closed earlier drops the pending call; timed_out
    // turns the NoButton answer into kIdTimeout.
    QTimer::singleShot(request.timeout_ms, &box, [&box, &timed_out] {
      timed_out = true;
      box.done(QMessageBox::NoButton);
    });
  }
  // Stored on the box so that DismissMessageBoxes can answer it without knowing its flags.
  box.setProperty("namesmithDefault", static_cast<int>(DefaultButton(request.flags)));
  openBoxes.push_back(&box);
  int pressed = box.exec();
  // A nested box leaves the list before its outer box's exec returns, so this box is still listed
  // here.
  openBoxes.erase(std::find(openBoxes.begin(), openBoxes.end(), &box));
  if (timed_out) return kIdTimeout;
  return IdOf(pressed);
}

// A worker's box, carried out on the UI thread.
int ShowForWorker(const MessageBoxRequest& request) {
  // Checked again on the UI thread, because the flag may have been set while this call waited in
  // the queue.
  if (answerWorkersUnseen.load()) return IdOf(DefaultButton(request.flags));
  return ShowOnUiThread(request);
}

}  // namespace

int ShowMessageBox(const MessageBoxRequest& request) {
  {
    std::lock_guard<std::mutex> guard(hook_mutex);
    // The hook runs on the calling thread with hook_mutex held.
    if (hook) return hook(request);
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || qobject_cast<QApplication*>(app) == nullptr) {
    WriteMessageToStandardError(request);
    return kIdOk;
  }
  if (QThread::currentThread() == app->thread()) return ShowOnUiThread(request);
  if (answerWorkersUnseen.load()) return IdOf(DefaultButton(request.flags));
  int result = kIdOk;
  // The worker blocks until the lambda has run on the UI thread, so the request and result on its
  // stack outlive the call.
  QMetaObject::invokeMethod(app, [&] { result = ShowForWorker(request); },
                            Qt::BlockingQueuedConnection);
  return result;
}

void WriteMessageToStandardError(const MessageBoxRequest& request) {
  std::fprintf(stderr, "[%s] %s\n", ToUtf8(request.title).c_str(), ToUtf8(request.text).c_str());
  std::fflush(stderr);
}

void DismissMessageBoxes() {
  // The flag is set first, so a worker request that reaches the UI thread after this gets the
  // default instead of a new box.
  AnswerWorkerMessageBoxesUnseen();
  for (QMessageBox* box : openBoxes) box->done(box->property("namesmithDefault").toInt());
}

void AnswerWorkerMessageBoxesUnseen() { answerWorkersUnseen.store(true); }

int OpenMessageBoxCount() { return static_cast<int>(openBoxes.size()); }

void ShowWorkerMessageBoxesAgain() { answerWorkersUnseen.store(false); }

void SetMessageBoxHook(MessageBoxHook new_hook) {
  std::lock_guard<std::mutex> guard(hook_mutex);
  hook = std::move(new_hook);
}

}  // namespace platform
