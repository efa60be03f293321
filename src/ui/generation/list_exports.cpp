#include "ui/generation/list_exports.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/page_file.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "widgets/control_lookup.h"
#include "widgets/enable_hold.h"
#include "widgets/progress_pace.h"
#include "widgets/report_list_view.h"
#include "platform/qt_text.h"
#include "platform/shell_open.h"
#include "platform/whole_file.h"
#include "platform/worker_thread.h"
#include "ui/generation/export_text.h"
#include "ui/main_window/exit_state.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

constexpr char kNameListFile[] = "NameList.txt";
constexpr char kSuperListFile[] = "100NameList.txt";
constexpr char kClassicFile[] = "ClassNameList.txt";

constexpr char kExportingCaption[] = "正在导出";
constexpr char kRemainingBefore[] = "正在导出(剩";
constexpr char kRemainingAfter[] = ")";
constexpr char kIdleCaption[] = "导出列表";
constexpr char kCannotWrite[] = "导出失败：无法写入文件 ";
constexpr char kCannotOpenBefore[] = "已导出到文件 ";
constexpr char kCannotOpenAfter[] = "，但无法打开它。";
constexpr char kHintTitle[] = "提示";

// One list export: where the rows come from and where they go.
struct ListExport {
  const std::string& window;
  const std::string& button;
  const std::string& list;
  const std::string* compact_box;  // nullptr: always the full form
  const char* file;
  int columns;
  const char* header;
  bool join_name_lines;
};


// Opens the file at `path` that was just written, or says that it could not
// be written (`written` false) or opened.
void OpenWritten(const std::string& path, bool written) {
  if (!written) {
    ShowMessage(kCannotWrite + platform::PathForDisplay(path), platform::kMbOk | platform::kMbIconWarning, kHintTitle);
    return;
  }
  if (!platform::OpenDocument(path)) {
    ShowMessage(kCannotOpenBefore + platform::PathForDisplay(path) + kCannotOpenAfter, platform::kMbOk | platform::kMbIconWarning,
                kHintTitle);
  }
}

// Writes `text` whole to `path` and opens it; says so when either fails.
void WriteAndOpen(const std::string& path, const std::string& text) {
  OpenWritten(path, platform::WriteWholeFile(path, text));
}

// Runs `work` on a thread of its own and waits for it, processing the UI
// thread's events meanwhile (at least one pass); `meanwhile` runs before the
// first pass and after every one.
void RunOffTheUiThread(const std::function<void()>& work, const std::function<void()>& meanwhile) {
  platform::WorkerThread worker;
  worker.Start(work);
  // The first test comes before any event pass: the wait ends after one.
  int tests = 0;
  platform::WaitProcessingEvents([&] {
    meanwhile();
    return ++tests > 1 && !worker.Running();
  });
  worker.WaitProcessingEvents();  // joins the finished thread
}

QString Name(const std::string& gbk) { return platform::FromGbk(gbk); }

// The exports under way, by button: a click on a button whose export runs
// (the export lets events in) starts nothing.
std::set<std::string>& RunningExports() {
  static std::set<std::string> running;
  return running;
}

void RunListExport(const ListExport& job) {
  const std::string key = job.window + '\x01' + job.button;
  if (!RunningExports().insert(key).second) return;

  const QString window = Name(job.window);
  QPointer<QAbstractButton> button = widgets::FindControlAs<QAbstractButton>(window, Name(job.button));
  QPointer<QAbstractButton> box =
      job.compact_box != nullptr ? widgets::FindControlAs<QAbstractButton>(window, Name(*job.compact_box)) : nullptr;
  widgets::ReportListView* list = widgets::FindList(window, Name(job.list));

  // The button stays disabled to the end, whatever a run that ends or starts
  // meanwhile asks for; it then takes the state last asked for.
  if (button) {
    widgets::HoldDisabled(button);
    button->setText(platform::FromGbk(kExportingCaption));
  }
  if (box) box->setEnabled(false);

  const bool compact = box && box->isChecked();
  // The rows as they are now: a run started meanwhile may empty and refill
  // the list, but the file holds the list as it was clicked.
  const widgets::ReportRows rows = list != nullptr ? list->Model()->CopyRows() : widgets::ReportRows();
  const int count = rows.Count();
  const std::string path = DataFilePath(job.file);

  // The text is formatted, then written, by a worker, so the windows go on
  // answering; the caption counts the rows still to format.
  std::atomic<int> formatted{0};
  std::atomic<bool> cancelled{false};
  ExportText text(compact, job.columns, job.header, job.join_name_lines);
  widgets::ProgressPace pace;
  bool ending = false;
  RunOffTheUiThread(
      [&] {
        text.Reserve(rows.ByteCount() + static_cast<size_t>(count) * (4 * job.columns + 2));
        for (int i = 1; i <= count && !cancelled.load(); ++i) {
          std::vector<std::string> cells = rows.Cells(i - 1);
          cells.resize(job.columns);
          text.AddRow(cells);
          formatted.store(i, std::memory_order_relaxed);
          if (cells[0].empty()) break;
        }
      },
      [&] {
        if (pace.Due() && button) {
          const int left = count - formatted.load(std::memory_order_relaxed);
          button->setText(platform::FromGbk(kRemainingBefore + std::to_string(left) + kRemainingAfter));
        }
        // The program's end writes no file and opens nothing.
        if (ExitSequenceStarted()) {
          ending = true;
          cancelled.store(true);
        }
      });
  if (box) box->setEnabled(true);

  if (!ending) {
    bool written = false;
    RunOffTheUiThread([&] { written = platform::WriteWholeFile(path, text.Finish()); }, [] {});
    OpenWritten(path, written);
  }

  if (button) {
    widgets::ReleaseEnableHold(button);
    button->setText(platform::FromGbk(kIdleCaption));
  }
  RunningExports().erase(key);
}

}  // namespace

void OnHighScoreExportClicked() {
  RunListExport({kMainWindow, kHighScoreExport, kHighScoreList, &kHighScoreNamesOnly,
                 kNameListFile, 8, kNameListHeader, false});
}

void OnSuperAuspiciousExportClicked() {
  RunListExport({kMainWindow, kSuperExport, kSuperList, &kSuperNamesOnly, kSuperListFile, 8,
                 kNameListHeader, false});
}

void OnCombinationExportClicked() {
  RunListExport({kMainWindow, kCombinationExport, kCombinationList, &kCombinationNamesOnly,
                 kNameListFile, 8, kNameListHeader, false});
}

void OnNicknameExportClicked() {
  RunListExport({kMainWindow, kNicknameExport, kNicknameList, nullptr, kNameListFile, 8,
                 kNameListHeader, false});
}

void OnEnglishExportClicked() {
  RunListExport({kMainWindow, kEnglishExport, kEnglishList, nullptr, kNameListFile, 4,
                 kEnglishListHeader, false});
}

void OnCandidateExportClicked() {
  RunListExport({candidate_controls::kCandidateWindow, candidate_controls::kCandidateExport,
                 candidate_controls::kCandidateList, nullptr, kNameListFile, 8, kNameListHeader, true});
}

void OnClassicExportClicked() {
  WriteAndOpen(DataFilePath(kClassicFile), forms::GetText(kMainWindow, kClassicText));
}
