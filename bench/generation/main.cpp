// Benchmark of whole generation runs as the user starts them: a boy, two-
// character names, the family name 张; first the high-score mode, then the
// super-auspicious mode with all five elements required. Each run goes
// through GenerateNames from its prologue to its sorted list, against the
// in-memory stand-in for the windows. Prints wall time, candidates per second,
// rows listed and the process's peak resident memory.
//
// Usage: bench_generation [high|super|full|all|qt-high|qt-super]
//
// "full" is a third high-score run with every three-talent configuration made
// 大凶 in the in-memory copy, so that no name reaches 90: the run scores every
// candidate, the slowest a high-score run can be.
//
// "qt-high" and "qt-super" run the same on the generation worker against real
// Qt controls of the same names (offscreen) through the Qt control-access
// layer, the UI thread processing events until the run has ended: what the
// control accesses cost in the program itself.
//
// The name database: <build>/data/namedata.db loaded as the program loads it,
// when that file exists; else a made-up in-memory dictionary in which every
// pool character is usable (so the candidate counts are the full ones).
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "../support/peak_memory.h"
#include "app/modules.h"
#include "controls/main_window_controls.h"
#include "engine/data/name_pools.h"
#include "engine/five_grids.h"
#include "engine/generation/generate_names.h"
#include "engine/generation/generation_thread.h"
#include "engine/run_state.h"
#include "frame/split_characters.h"
#include "platform/message_box.h"
#include "platform/program_dir.h"
#include "widgets/part_status_bar.h"
#include "widgets/qt_forms_backend.h"
#include "widgets/report_list_view.h"
#include "platform/qt_text.h"
#include "platform/worker_thread.h"
#include "store/name_database.h"
#include "store/name_database_load.h"
#include "store/name_database_schema.h"
#include "support/fake_forms.h"

namespace {

using namespace main_controls;

// The numbers of the 81 that tradition counts lucky; the rest are 凶 here,
// with a few 中 and 大凶 so every luck word occurs.
const int kLuckyNumbers[] = {1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                             32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};

// The luck of three-talent configuration i (金木水火土 counted base 5).
const char* TalentsLuck(int i) { return i % 4 == 3 ? "凶" : "吉"; }

bool FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

void Insert(const std::string& sql, const std::vector<SqlValue>& values) {
  Statement stmt = NameDatabase.Query(sql, values);
  NameDatabase.Finalize(stmt);
}

bool BuildMadeUpDatabase() {
  if (!NameDatabase.OpenDatabase("", "", false, NAMESMITH_BENCH_ENGINE)) return false;
  for (const NameTable& table : NameDatabaseTables()) {
    if (!NameDatabase.CreateTable(table.name, table.columns)) return false;
  }
  NameDatabase.BeginTransaction();
  TextArray characters;
  SplitCharacters(std::string(MaleNameChars) + std::string(FemaleNameChars) + "张", &characters);
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  for (size_t k = 0; k < characters.size(); ++k) {
    const int32_t kangxi = characters[k] == "张" ? 11 : 2 + static_cast<int32_t>((k * 37) % 24);
    Insert("insert into MK_CNWord (汉字, 简体笔画数, 繁体笔画数, 五行属性) values (?, ?, ?, ?)",
           {SqlValue::Text(characters[k]), SqlValue::Int(kangxi - 1), SqlValue::Int(kangxi),
            SqlValue::Text(elements[(k * 7) % 5])});
  }
  for (int id = 1; id <= 81; ++id) {
    const char* luck = id % 17 == 0 ? "大凶" : id % 9 == 0 ? "中" : "凶";
    for (int lucky : kLuckyNumbers) {
      if (lucky == id) luck = id % 10 == 1 ? "大吉" : "吉";
    }
    Insert("insert into MK_八一灵动数 (Id, 吉凶) values (?, ?)", {SqlValue::Int(id), SqlValue::Text(luck)});
  }
  for (int i = 0; i < 125; ++i) {
    std::string talents = elements[i / 25];
    talents += elements[i / 5 % 5];
    talents += elements[i % 5];
    Insert("insert into MK_三才配置 (Id, 三才, 吉凶) values (?, ?, ?)",
           {SqlValue::Int(i), SqlValue::Text(talents), SqlValue::Text(TalentsLuck(i))});
  }
  NameDatabase.CommitTransaction();
  for (const NameIndex& index : NameDatabaseIndexes())
    NameDatabase.Execute("CREATE INDEX " + index.name + " on " + index.table + "(" + index.column + " ASC)");
  return true;
}

void SetUpMainWindow(FakeForms& forms, const std::string& mode) {
  forms.At(kMainWindow, kSurnameBox).text = "张";
  forms.At(kMainWindow, kSexCombo).text = "男";
  forms.At(kMainWindow, kNameLengthCombo).text = "二字";
  for (const std::string* radio : {&kHighScoreRadio, &kSuperAuspiciousRadio}) {
    forms.At(kMainWindow, *radio).checked = *radio == mode;
  }
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  forms.At(kMainWindow, kMustHaveMaster).checked = true;
  for (int e = 0; e < 5; ++e) {
    auto& box = forms.At(kMainWindow, kElementBoxPrefixes[e] + std::string("2"));
    box.text = elements[e];
    box.checked = true;
  }
}

// Remembers the full name of the last row appended.
class BenchForms : public FakeForms {
 public:
  int ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) override {
    last_name = cells.size() > 1 ? cells[1] : std::string();
    return FakeForms::ListAppendRow(w, l, cells, show);
  }
  std::string last_name;
};

// How many candidates the run scored: all of them, unless the row limit
// ended it at the candidate of the last row.
size_t CandidatesScored(const BenchForms& forms, const std::string& mode, size_t rows) {
  if (mode != kHighScoreRadio || rows < 10000 || forms.last_name.size() < 2) return RunGivenNames.size();
  const std::string given = forms.last_name.substr(2);
  for (size_t i = 0; i < RunGivenNames.size(); ++i) {
    if (RunGivenNames[i] == given) return i + 1;
  }
  return RunGivenNames.size();
}

void RunOnce(const char* title, const std::string& mode, const std::string& list) {
  BenchForms forms;
  SetUpMainWindow(forms, mode);
  int boxes = 0;
  platform::SetMessageBoxHook([&boxes](const platform::MessageBoxRequest&) {
    ++boxes;
    return platform::kIdOk;
  });
  const auto start = std::chrono::steady_clock::now();
  GenerateNames();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  platform::SetMessageBoxHook(nullptr);

  const auto& rows = forms.At(kMainWindow, list).rows;
  const size_t scored = CandidatesScored(forms, mode, rows.size());
  std::printf("%s: %.2f s, %zu candidates, %zu scored (%.0f per second), %zu rows listed, top score %s, "
              "%d message box(es), peak RSS %.0f MiB\n",
              title, seconds, RunGivenNames.size(), scored, scored / seconds, rows.size(),
              rows.empty() ? "-" : rows.front()[7].c_str(), boxes, PeakResidentMiB());
}

// A window named like the main window with the controls a run reads and
// writes (writes to the controls it lacks do nothing).
class StandInWindow : public QWidget {
 public:
  StandInWindow() {
    setObjectName(platform::FromGbk(kMainWindow));
    auto* layout = new QVBoxLayout(this);
    auto add = [&](QWidget* widget, const std::string& name) {
      widget->setObjectName(platform::FromGbk(name));
      layout->addWidget(widget);
    };
    add(new QLineEdit(QStringLiteral(u"张")), kSurnameBox);
    auto* sex = new QComboBox;
    sex->addItems({QStringLiteral(u"男"), QStringLiteral(u"女")});
    add(sex, kSexCombo);
    auto* length = new QComboBox;
    length->addItems({QStringLiteral(u"一字"), QStringLiteral(u"二字")});
    length->setCurrentIndex(1);
    add(length, kNameLengthCombo);
    add(new QRadioButton, kHighScoreRadio);
    add(new QRadioButton, kSuperAuspiciousRadio);
    add(new QLabel, kStatusLabel);
    add(new widgets::PartStatusBar(3), kStatusBar);
    auto* master = new QCheckBox;
    master->setChecked(true);
    add(master, kMustHaveMaster);
    for (const char* element : {"金", "木", "水", "火", "土"}) {
      auto* box = new QCheckBox(platform::FromGbk(element));
      box->setChecked(true);
      add(box, std::string("选择框_") + element + "2");
    }
    std::vector<widgets::ListColumn> columns(8, widgets::ListColumn{QString(), 60});
    add(new widgets::ReportListView(columns), kHighScoreList);
    add(new widgets::ReportListView(columns), kSuperList);
  }
};

void RunOnceInWindow(const char* title, const std::string& mode, const std::string& list) {
  widgets::InstallQtFormsBackend();
  StandInWindow window;
  window.show();
  forms::SetChecked(kMainWindow, mode, true);
  int boxes = 0;
  platform::SetMessageBoxHook([&boxes](const platform::MessageBoxRequest&) {
    ++boxes;
    return platform::kIdOk;
  });
  const auto start = std::chrono::steady_clock::now();
  StartGenerationThread();
  GenerationThread.WaitProcessingEvents();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  platform::SetMessageBoxHook(nullptr);
  const int rows = forms::ListRowCount(kMainWindow, list);
  std::printf("%s: %.2f s, %zu candidates, %d rows listed, top score %s, %d message box(es), peak RSS %.0f MiB\n",
              title, seconds, RunGivenNames.size(), rows,
              rows > 0 ? forms::ListGetCell(kMainWindow, list, 0, 7).c_str() : "-", boxes, PeakResidentMiB());
  forms::SetBackend(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // never needs a display
  QApplication app(argc, argv);
  CreateGlobals();
  const std::string build_dir = NAMESMITH_BENCH_BUILD_DIR;
  if (FileExists(build_dir + "/data/namedata.db")) {
    platform::SetProgramDirectoryForTesting(build_dir);
    LoadNameDatabase();
    std::printf("name database: %s/data/namedata.db\n", build_dir.c_str());
  } else {
    if (!BuildMadeUpDatabase()) {
      std::fprintf(stderr, "cannot open an in-memory database with %s\n", NAMESMITH_BENCH_ENGINE);
      return 1;
    }
    std::printf("name database: made up (no %s/data/namedata.db)\n", build_dir.c_str());
  }

  if (which == "high" || which == "all") RunOnce("high score", kHighScoreRadio, kHighScoreList);
  if (which == "super" || which == "all") {
    RunOnce("super-auspicious (includes its 1 s start pause)", kSuperAuspiciousRadio, kSuperList);
  }
  if (which == "full" || which == "all") {
    NameDatabase.Execute("update MK_三才配置 set 吉凶='大凶'");
    RunOnce("high score, nothing reaching 90", kHighScoreRadio, kHighScoreList);
  }
  if (which == "qt-high") RunOnceInWindow("high score, Qt controls", kHighScoreRadio, kHighScoreList);
  if (which == "qt-super") {
    RunOnceInWindow("super-auspicious, Qt controls (includes its 1 s start pause)", kSuperAuspiciousRadio, kSuperList);
  }
  NameDatabase.CloseDatabase();
  FreeGlobals();
  return 0;
}
