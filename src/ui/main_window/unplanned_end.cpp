#include "ui/main_window/unplanned_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/generation/generation_thread.h"
#include "frame/globals.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/process_exit.h"
#include "store/name_database.h"
#include "ui/main_window/exit_state.h"
#include "ui/main_window/settings_file.h"
#include "ui/main_window/startup_exit.h"
#include "ui/texts.h"

namespace {

bool armed = false;

// Waits until `done()` or until `limit` has passed; true when `done()`.
// Meanwhile carries out the calls that worker threads have posted to the UI
// thread (a blocked control access or box is one), but no other event: the
// event dispatcher is not entered, so the display connection is not polled.
bool WaitServingWorkers(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (done()) break;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Runs the save as the thread that armed it ends. exit() on that thread
// destroys its thread-local objects before it runs any exit handler or
// static destructor: those could pull from under the workers what they are
// still using (OpenSSL, for one, registers its clean-up only when the
// database load first uses it, after the start-up), so the save comes first.
class SaveWhenThreadEnds {
 public:
  ~SaveWhenThreadEnds() { SaveAtUnplannedEnd(); }
};

}  // namespace

void ArmUnplannedEndSave() {
  thread_local SaveWhenThreadEnds save;
  armed = true;
}

void DisarmUnplannedEndSave() { armed = false; }

void SaveAtUnplannedEnd() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() != app->thread()) return;
  if (!armed || SaveSettingsTried()) return;
  armed = false;
  SetExitSequenceStarted(true);
  // No box can be shown any more: its loop would look at the display.
  platform::AnswerWorkerMessageBoxesUnseen();
  const bool workers_ended = WaitServingWorkers(
      [] { return GenerationRunEndedElseAskToStop() && !databaseLoadThread.Running(); }, kExitWorkersWait);
  if (workers_ended) NameDatabase.CloseDatabase();
  if (!SaveSettings()) {
    platform::WriteMessageToStandardError({kSettingsNotSaved + platform::PathForDisplay(configFilePath), "提示",
                                           platform::kMbOk | platform::kMbIconWarning});
  }
  if (!workers_ended) platform::EndProcessNow(1);
}
