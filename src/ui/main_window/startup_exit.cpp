#include "ui/main_window/startup_exit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>

#include "controls/birth_chart_window_controls.h"
#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls/waiting_window_controls.h"
#include "engine/birth_chart.h"
#include "frame/globals.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/process_exit.h"
#include "platform/program_dir.h"
#include "widgets/browser_view.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "ui/web/web_site.h"
#include "store/name_database.h"
#include "store/name_database_load.h"
#include "ui/generation/active_run.h"
#include "ui/details/birth_chart_window.h"
#include "ui/lists/candidate_names_window.h"
#include "ui/main_window/date_lists.h"
#include "ui/main_window/exit_state.h"
#include "ui/generation/generation_char_window.h"
#include "ui/main_window/mode_buttons.h"
#include "ui/main_window/settings_file.h"
#include "ui/skins/skins.h"
#include "ui/texts.h"
#include "ui/main_window/waiting_window.h"
#include "ui/widget_factory.h"

using namespace main_controls;

platform::WorkerThread databaseLoadThread;

namespace {

// The state of the main window's life: a refused second instance runs no
// exit sequence, and the exit sequence runs once.
bool startupRefused = false;
// True from the exit's start until its steps have run (they wait for open
// boxes to close first).
bool exitStepsPending = false;
// True once SIGTERM, SIGHUP or SIGINT asked the program to end: nobody may
// be there to answer a box (a logout, kill), so the exit shows none.
bool exitAskedBySignal = false;

QWidget* MainWindowWidget() { return widgets::FindWindowByName(platform::FromGbk(kMainWindow)); }

void FillMainDateLists() {
  auto combo = [](const std::string& name) {
    return widgets::FindControlAs<QComboBox>(platform::FromGbk(kMainWindow), platform::FromGbk(name));
  };
  FillCombo(combo(kYearCombo), YearItems(), kDefaultYearIndex);
  FillCombo(combo(kMonthCombo), MonthItems(), 0);
  FillCombo(combo(kDayCombo), DayItems(), 0);
  FillCombo(combo(kHourCombo), HourItems(), 0);
  FillCombo(combo(kMinuteCombo), MinuteItems(), 0);
}

}  // namespace

bool EnsureSingleInstance() {
  // With no folder known, nothing of any folder is read or written: this
  // copy cannot lose another's candidates, and there is nothing to lock (the
  // working folder is none of the program's).
  if (!platform::ProgramDirectoryFound()) return true;
  const platform::InstanceLock lock = platform::AcquireInstanceLock(platform::NativeProgramDirectory(), 100);
  if (lock == platform::InstanceLock::kTaken) return true;
  if (lock == platform::InstanceLock::kHeld) {
    ShowMessage(kAlreadyRunning, platform::kMbIconInfo, "提示");
  } else {
    ShowMessage(kInstanceLockUnavailable + platform::PathForDisplay(platform::ProgramDirectory()),
                platform::kMbOk | platform::kMbIconWarning, "提示");
  }
  platform::EndProcessNow(0);
  return false;
}

void OnMainWindowCreated() {
  if (!EnsureSingleInstance()) {
    startupRefused = true;
    return;
  }
  if (!platform::ProgramDirectoryFound()) {
    configFilePath.clear();  // names no file
    ShowMessage(kFolderNotFound, platform::kMbOk | platform::kMbIconWarning, "提示");
  } else {
    configFilePath = platform::ProgramDirectory() + "/config.dat";
    if (!platform::ProgramDirectoryReachable()) {
      ShowMessage(kFolderUnusable + platform::PathForDisplay(platform::ProgramDirectory()),
                  platform::kMbOk | platform::kMbIconWarning, "提示");
    }
  }
  ApplyStartupSkin();

  QWidget* main = MainWindowWidget();
  if (main != nullptr) main->show();
  if (auto* browser = widgets::FindControlAs<widgets::BrowserView>(main != nullptr ? main->objectName() : QString(),
                                                                      platform::FromGbk(kStartPageBrowser))) {
    browser->Navigate(platform::FromGbk(platform::WebSiteAddress() + kStartPagePath));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  QCoreApplication::processEvents();

  QWidget* waiting = LoadWaitingWindow(main);
  forms::SetText(waiting_controls::kWaitingWindow, waiting_controls::kWaitingLabel, kLoadingText);
  QCoreApplication::processEvents();

  // Both live hidden for the whole run: the birth chart is written into the
  // first, the candidates into the second.
  forms::SetVisible(candidate_controls::kCandidateWindow, "", false);
  forms::SetVisible(birth_chart_controls::kBirthChartWindow, "", false);
  LoadBirthChartWindow();
  LoadCandidateNamesWindow();
  skinCycleCounter = 1;
  QCoreApplication::processEvents();

  FillMainDateLists();
  ComputeBirthChart();  // no date: the main window's selection
  rememberedSurname = forms::GetText(kMainWindow, kSurnameBox);
  OnClassicModeClicked();
  RestoreSettings();
  ResetGenerationCharacter();
  databaseLoadThread.Start(DatabaseThreadMain);

  OnClassicModeClicked();
  forms::SetEnabled(kMainWindow, kStartButton, true);
  delete waiting;
  // From here on, kill, the end of the session and Ctrl+C end the program
  // through the exit sequence, as 退出程序 does. Earlier, with nothing of
  // the session to save yet, they end it at once.
  platform::RouteTerminationSignals([] { OnTerminationRequested(); });
}

namespace {

// Says that config.dat could not be written, naming it, and returns the
// exit code. A signal's exit waits for nobody: it says so on standard error,
// and so does a close whose box a signal closed; both end with code 1, which
// tells that the settings were lost. Otherwise a box says so, and the code
// is 0.
int SaySettingsNotSaved() {
  const platform::MessageBoxRequest message{kSettingsNotSaved + platform::PathForDisplay(configFilePath), "提示",
                                            platform::kMbOk | platform::kMbIconWarning};
  if (!exitAskedBySignal) {
    ShowMessage(message.text, message.flags, message.title);
    // A signal that came while the box was open closed it: perhaps unseen.
    if (!exitAskedBySignal) return 0;
  }
  platform::WriteMessageToStandardError(message);
  return 1;
}

// The exit's steps. They wait for the workers, so they must not run inside
// the event loop of a box that a worker waits for: while boxes are open (they
// have been closed) the steps run again once those loops have returned.
void RunExitSteps() {
  if (platform::OpenMessageBoxCount() > 0) {
    QTimer::singleShot(1, QCoreApplication::instance(), &RunExitSteps);
    return;
  }
  exitStepsPending = false;
  // A load still running after this is stuck in the engine (a query that
  // never returns), and a run still running may wait for it (its lookups
  // give up on a stuck connection only after seconds): the exit goes on
  // without them.
  // The connection stays open under them, and once the settings are written
  // the process ends at once, so that nothing unloads the engine or runs
  // exit handlers while a thread is still inside it.
  const auto deadline = std::chrono::steady_clock::now() + kExitWorkersWait;
  const bool run_ended = EndActiveRunWithin(kExitWorkersWait);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  const bool load_ended = databaseLoadThread.WaitProcessingEventsFor(std::max(left, std::chrono::milliseconds(0)));
  const bool workers_ended = run_ended && load_ended;
  if (workers_ended) NameDatabase.CloseDatabase();
  const int exit_code = SaveSettings() ? 0 : SaySettingsNotSaved();
  if (!workers_ended) platform::EndProcessNow(exit_code);
  QCoreApplication::exit(exit_code);
}

}  // namespace

void OnMainWindowDestroying() {
  if (startupRefused || ExitSequenceStarted()) return;
  SetExitSequenceStarted(true);
  exitStepsPending = true;
  // The waits below process events: the window takes no input meanwhile, so
  // nothing can start new work while the program ends.
  QWidget* main = MainWindowWidget();
  if (main != nullptr) main->setEnabled(false);
  // Nobody answers a box any more (a signal, a close while one is open): the
  // open ones close as if answered, and a worker's box is answered unseen, so
  // no worker the steps wait for stays waiting for a box.
  platform::DismissMessageBoxes();
  RunExitSteps();
}

void OnTerminationRequested() {
  exitAskedBySignal = true;
  // An exit under way may be showing its own box: it closes as answered.
  if (ExitSequenceStarted()) {
    platform::DismissMessageBoxes();
    return;
  }
  OnMainWindowDestroying();
}

bool ExitStepsPending() { return exitStepsPending; }

void ResetMainWindowLifeState() {
  startupRefused = false;
  SetExitSequenceStarted(false);
  exitStepsPending = false;
  exitAskedBySignal = false;
  platform::ShowWorkerMessageBoxesAgain();
}
