// Benchmark of generation runs as the user makes them: the real main window
// (offscreen) over the built name database, clicked like a user would.
//
//   1. boy, two-character names, family name 张, high-score mode: 开始起名,
//      until the run has ended with its sorted list;
//   2. boy, family name 张, super-auspicious mode with 所有字必须带五行 and all
//      five elements: 开始起名 (prepares the page), then 生成名字, until the
//      run has ended.
//
//   3. exports (as the user clicks 导出列表, full form): the high-score list of
//      run 1, and the super-auspicious list of the same run for family name 李
//      (its filters as in run 2).
//
// For each run: wall time from the click to the end of the run, candidates
// scored per second, rows listed, the process's peak resident memory, the
// longest gap between the ticks of a 10 ms timer on the UI thread (how long
// the window could not answer), the longest single event the UI thread
// handled and how busy it was. Last, the same ticks with the window idle for
// as long as the longer run: the system's own share of the gaps. For each
// export: the rows, the wall time from the click to the file written, the
// file's size and the longest gap between UI ticks meanwhile.
//
// Usage: bench_ui_run [--made-up] [--workers N] [high|super|exports|all]
//
// --workers N scores the runs on N workers instead of one per core.
//
// The name database is <build>/data/namedata.db, built by the data tool. When
// it is missing the benchmark says so and ends (exit code 0), unless
// --made-up asks for a made-up dictionary in which every pool character is
// usable (for figures without the data build; not the real distribution).
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>

#include "../support/peak_memory.h"
#include "app/modules.h"
#include "engine/data/name_pools.h"
#include "engine/page_file.h"
#include "engine/generation/generation_thread.h"
#include "engine/generation/worker_pool.h"
#include "engine/run_state.h"
#include "app/start_window.h"
#include "frame/split_characters.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "platform/program_dir.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "platform/shell_open.h"
#include "store/name_database_load.h"
#include "store/name_database_schema.h"
#include "store/sqlite_database.h"
#include "ui/main_window/startup_exit.h"

namespace fs = std::filesystem;

namespace {

const std::string kMain = "TalvoRarUzuMain";

bool FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// A made-up name database file: every pool character usable, most numbers
// and three-talent configurations lucky.
bool WriteMadeUpDatabase(const std::string& path, const std::string& engine) {
  SqliteDatabase db;
  if (!db.OpenDatabase(path, NameDatabaseKey(), true, engine)) return false;
  for (const NameTable& table : NameDatabaseTables()) {
    if (!db.CreateTable(table.name, table.columns)) return false;
  }
  auto insert = [&db](const std::string& sql, const std::vector<SqlValue>& values) {
    Statement stmt = db.Query(sql, values);
    db.Finalize(stmt);
  };
  db.BeginTransaction();
  TextArray characters;
  SplitCharacters(std::string(MaleNameChars) + std::string(FemaleNameChars), &characters);
  std::unordered_set<std::string> written;
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  insert("insert into MK_CNWord (汉字, 简体笔画数, 繁体笔画数, 五行属性) values (?, ?, ?, ?)",
         {SqlValue::Text("张"), SqlValue::Int(7), SqlValue::Int(11), SqlValue::Text("火")});
  written.insert("张");
  for (size_t k = 0; k < characters.size(); ++k) {
    if (!written.insert(characters[k]).second) continue;
    const int32_t kangxi = 2 + static_cast<int32_t>((k * 37) % 24);
    insert("insert into MK_CNWord (汉字, 简体笔画数, 繁体笔画数, 五行属性) values (?, ?, ?, ?)",
           {SqlValue::Text(characters[k]), SqlValue::Int(kangxi - 1), SqlValue::Int(kangxi),
            SqlValue::Text(elements[(k * 7) % 5])});
  }
  const int lucky[] = {1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                       32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
  for (int id = 1; id <= 81; ++id) {
    const char* luck = id % 17 == 0 ? "大凶" : id % 9 == 0 ? "中" : "凶";
    if (std::find(std::begin(lucky), std::end(lucky), id) != std::end(lucky)) luck = id % 10 == 1 ? "大吉" : "吉";
    insert("insert into MK_八一灵动数 (Id, 吉凶) values (?, ?)", {SqlValue::Int(id), SqlValue::Text(luck)});
  }
  for (int i = 0; i < 125; ++i) {
    const std::string talents = std::string(elements[i / 25]) + elements[i / 5 % 5] + elements[i % 5];
    insert("insert into MK_三才配置 (Id, 三才, 吉凶) values (?, ?, ?)",
           {SqlValue::Int(i), SqlValue::Text(talents), SqlValue::Text(i % 4 == 3 ? "凶" : "吉")});
  }
  db.CommitTransaction();
  return db.CloseDatabase();
}

void Click(const std::string& button) {
  if (auto* widget = widgets::FindControlAs<QPushButton>(platform::FromGbk(kMain), platform::FromGbk(button))) {
    widget->click();
  }
}

// How many candidates the run scored: all of them, unless the high-score row
// limit ended it at the candidate of its last accepted row.
size_t CandidatesScored(const std::string& list, bool high_score) {
  const int rows = forms::ListRowCount(kMain, list);
  if (!high_score || rows < 10000) return RunGivenNames.size();
  std::unordered_set<std::string> listed;
  for (const std::string& name : forms::ListGetColumn(kMain, list, 1)) listed.insert(name.substr(2));
  for (size_t i = RunGivenNames.size(); i > 0; --i) {
    if (listed.count(RunGivenNames[i - 1]) != 0) return i;
  }
  return RunGivenNames.size();
}

double ThreadCpuSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// The application, timing every event the UI thread delivers from its event
// loop (not the ones sent from inside another), so that a long gap between
// ticks can be told apart: one long piece of the program's own work, or the
// system not running the UI thread in time. Other threads deliver their
// events through notify as well, at the same time; they are not timed, so
// that the figures belong to the UI thread and only the UI thread touches
// them.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (QThread::currentThread() != thread() || depth_ > 0) return QApplication::notify(receiver, event);
    ++depth_;
    QElapsedTimer timer;
    timer.start();
    const bool result = QApplication::notify(receiver, event);
    longest_event_ns = std::max(longest_event_ns, timer.nsecsElapsed());
    --depth_;
    return result;
  }

  qint64 longest_event_ns = 0;

 private:
  int depth_ = 0;
};

// Ticks of a 10 ms timer on the UI thread: the longest time between two.
class TickGaps {
 public:
  TickGaps() {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(10);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
    clock_.start();
    tick_.start();
  }
  double LongestMs() const { return longest_ / 1e6; }

 private:
  QTimer tick_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

// The event loop with nothing to do for `seconds`: how late the ticks come
// when the program does no work at all.
void MeasureIdle(TimedApplication& app, double seconds) {
  app.longest_event_ns = 0;
  TickGaps gaps;
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
  std::printf("idle window, %.0f s: longest gap between 10 ms UI ticks %.1f ms, longest UI event %.1f ms\n", seconds,
              gaps.LongestMs(), app.longest_event_ns / 1e6);
  std::fflush(stdout);
}

// Clicks `button` and runs the UI event loop until the run it started has
// ended, timing the whole and the UI thread's ticks. Returns the wall time.
double MeasureRun(TimedApplication& app, const char* title, const std::string& button, const std::string& list,
                  bool high_score) {
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!GenerationRunActive()) loop.quit();
  });
  app.longest_event_ns = 0;
  const double cpu_start = ThreadCpuSeconds();
  QElapsedTimer clock;
  clock.start();
  TickGaps gaps;
  poll.start();
  Click(button);
  if (GenerationRunActive()) loop.exec();
  const double seconds = clock.nsecsElapsed() / 1e9;
  const double ui_cpu = ThreadCpuSeconds() - cpu_start;
  poll.stop();
  GenerationThread.WaitProcessingEvents();

  const int rows = forms::ListRowCount(kMain, list);
  const size_t scored = CandidatesScored(list, high_score);
  std::printf("%s: %.2f s, %zu candidates, %zu scored (%.0f per second), %d rows listed, top score %s, "
              "peak RSS %.0f MiB\n"
              "  UI thread: longest gap between 10 ms ticks %.1f ms, longest event %.1f ms, busy %.0f%% of the run\n",
              title, seconds, RunGivenNames.size(), scored, scored / seconds, rows,
              rows > 0 ? forms::ListGetCell(kMain, list, 0, 7).c_str() : "-", PeakResidentMiB(), gaps.LongestMs(),
              app.longest_event_ns / 1e6, 100.0 * ui_cpu / seconds);
  std::fflush(stdout);
  return seconds;
}

// Clicks the export button `button` and times it to the file written (the
// handler returns once the file is written; the desktop's "open" is
// replaced by a no-op). The export's tick gaps show how often it lets the
// window answer.
void MeasureExport(const char* title, const std::string& button, const std::string& list, const std::string& file) {
  const int rows = forms::ListRowCount(kMain, list);
  std::error_code ignored;
  fs::remove(DataFilePath(file), ignored);
  QElapsedTimer clock;
  clock.start();
  TickGaps gaps;
  Click(button);
  const double seconds = clock.nsecsElapsed() / 1e9;
  QEventLoop settle;  // lets the next tick come, so that the gap ending the export counts
  QTimer::singleShot(30, &settle, &QEventLoop::quit);
  settle.exec();
  std::ifstream in(DataFilePath(file), std::ios::binary);
  size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  std::printf("export %s, full form: %d rows, %.3f s from click to file written (%zu lines, %.1f MiB); "
              "longest gap between 10 ms UI ticks %.1f ms\n",
              title, rows, seconds, lines, fs::exists(DataFilePath(file)) ? fs::file_size(DataFilePath(file)) / 1048576.0 : 0.0,
              gaps.LongestMs());
  std::fflush(stdout);
}

void SetSuperFilters() {
  Click("按钮_起名");  // prepares the page; the filters' defaults: row 2, all five
  forms::SetChecked(kMain, "选择框_所有字必带五行", true);
  for (const char* element : {"选择框_金2", "选择框_木2", "选择框_水2", "选择框_火2", "选择框_土2"}) {
    forms::SetChecked(kMain, element, true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool made_up = false;
  std::string which = "all";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--made-up") {
      made_up = true;
    } else if (arg == "--workers" && i + 1 < argc) {
      SetScoringWorkerCount(static_cast<size_t>(std::max(1, std::atoi(argv[++i]))));
    } else {
      which = arg;
    }
  }
  std::printf("scoring workers: %zu\n", ScoringWorkerCount());
  const std::string build_dir = NAMESMITH_BENCH_BUILD_DIR;
  const std::string database = build_dir + "/data/namedata.db";
  const bool have_database = FileExists(database);
  if (!have_database && !made_up) {
    std::printf("no %s: the UI-run benchmark needs the built name database (or --made-up); nothing measured\n",
                database.c_str());
    return 0;
  }

  // A program directory of its own: the engine and the database linked in,
  // config.dat and the instance lock written there, nothing in the build tree.
  std::string dir = (fs::temp_directory_path() / "namesmith-ui-run-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return 1;
  fs::create_directories(dir + "/data");
  fs::create_symlink(build_dir + "/data/libsqlcipher.so", dir + "/data/libsqlcipher.so");
  if (have_database) {
    fs::create_symlink(database, dir + "/data/namedata.db");
    std::printf("name database: %s\n", database.c_str());
  } else {
    if (!WriteMadeUpDatabase(dir + "/data/namedata.db", build_dir + "/data/libsqlcipher.so")) {
      std::fprintf(stderr, "cannot write a made-up name database\n");
      return 1;
    }
    std::printf("name database: made up (no %s)\n", database.c_str());
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  setenv("NAMESMITH_SITE_URL", "http://127.0.0.1:9", 1);
  platform::SetProgramDirectoryForTesting(dir);

  TimedApplication app(argc, argv);
  CreateGlobals();
  int boxes = 0;
  platform::SetMessageBoxHook([&boxes](const platform::MessageBoxRequest&) {
    ++boxes;
    return platform::kIdOk;
  });
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();

  forms::SetText(kMain, "编辑框_姓氏", "张");
  forms::SetCurrentIndex(kMain, "组合框_性别", 0);
  forms::SetCurrentIndex(kMain, "组合框_名字个数", 1);
  double longest_run = 0;
  if (which == "high" || which == "all") {
    forms::SetChecked(kMain, "单选框_高分起名", true);
    longest_run = std::max(longest_run, MeasureRun(app, "high score (click on the start button to the sorted list)",
                                                   "按钮_起名", "超级列表框_高分起名", true));
  }
  if (which == "super" || which == "all") {
    forms::SetChecked(kMain, "单选框_超吉起名", true);
    SetSuperFilters();
    longest_run = std::max(longest_run, MeasureRun(app, "super-auspicious (click on generate; includes its 1 s start pause)",
                                                   "按钮_超吉生成", "超级列表框_超吉起名", false));
  }
  if (which == "exports" || which == "all") {
    platform::SetShellOpenHookForTesting([](const std::string&) { return true; });
    if (forms::ListRowCount(kMain, "超级列表框_高分起名") == 0) {
      forms::SetChecked(kMain, "单选框_高分起名", true);
      MeasureRun(app, "high score (the list to export)", "按钮_起名", "超级列表框_高分起名", true);
    }
    MeasureExport("high-score list", "按钮_高分导出", "超级列表框_高分起名", "NameList.txt");
    forms::SetText(kMain, "编辑框_姓氏", "李");
    forms::SetChecked(kMain, "单选框_超吉起名", true);
    SetSuperFilters();
    MeasureRun(app, "super-auspicious for family name Li (the list to export)", "按钮_超吉生成", "超级列表框_超吉起名", false);
    MeasureExport("super-auspicious list for family name Li", "按钮_超吉导出", "超级列表框_超吉起名", "100NameList.txt");
    platform::SetShellOpenHookForTesting(nullptr);
  }
  MeasureIdle(app, std::max(1.0, longest_run));
  std::printf("message boxes answered: %d\n", boxes);

  OnMainWindowDestroying();
  platform::SetMessageBoxHook(nullptr);
  FreeGlobals();
  platform::SetProgramDirectoryForTesting("");
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return 0;
}
