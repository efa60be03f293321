#include "controls_fixture.h"

#include <QCoreApplication>
#include <QToolBar>

#include "engine/data/name_pools.h"
#include "engine/generation/generation_thread.h"
#include "frame/globals.h"
#include "frame/split_characters.h"
#include "platform/qt_text.h"
#include "platform/worker_thread.h"
#include "ui/generation/active_run.h"

namespace {

// The numbers that count as lucky here; the rest are 凶, a few 中 or 大凶.
// Chosen so that about one two-character name in 300 for 张 scores 90 or
// more (and reaches the super-auspicious threshold 98 of 张, whose 天格 12
// is 凶): a run for 张 lists its 10,000th name only near its last candidate,
// so it is certainly still going while a test pauses, stops or closes.
const int kLuckyNumbers[] = {4, 9, 14, 17, 21, 25, 29, 32, 38, 43, 44, 46, 51, 52, 57, 59};

NameDataContent BoysWorld() {
  NameDataContent content;
  content.default_rows = false;
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  content.Add("MK_CNWord", {{"汉字", "张"}, {"简体笔画数", 7}, {"繁体笔画数", 11}, {"五行属性", "火"}});
  content.Add("MK_CNWord", {{"汉字", "李"}, {"简体笔画数", 7}, {"繁体笔画数", 7}, {"五行属性", "木"}});
  TextArray characters;
  SplitCharacters(std::string(MaleNameChars), &characters);
  for (size_t k = 0; k < characters.size(); ++k) {
    if (characters[k] == "张" || characters[k] == "李") continue;
    const int kangxi = 2 + static_cast<int>((k * 37) % 24);
    content.Add("MK_CNWord", {{"汉字", characters[k]},
                              {"简体笔画数", kangxi - 1},
                              {"繁体笔画数", kangxi},
                              {"五行属性", elements[(k * 7) % 5]}});
  }
  for (int id = 1; id <= 81; ++id) {
    const char* luck = id % 17 == 0 ? "大凶" : id % 9 == 0 ? "中" : "凶";
    for (int lucky : kLuckyNumbers) {
      if (lucky == id) luck = id % 10 == 1 ? "大吉" : "吉";
    }
    content.Add("MK_八一灵动数", {{"Id", id}, {"吉凶", luck}});
  }
  for (int i = 0; i < 125; ++i) {
    const std::string talents = std::string(elements[i / 25]) + elements[i / 5 % 5] + elements[i % 5];
    content.Add("MK_三才配置", {{"Id", i}, {"三才", talents}, {"吉凶", i % 4 == 3 ? "凶" : "吉"}});
  }
  return content;
}

}  // namespace

void ControlsTest::SetUp() {
  MainWindowTest::SetUp();
  static const NameDataContent world = BoysWorld();
  ASSERT_TRUE(WriteNameDataFile(dir_.filePath(QStringLiteral("data/namedata.db")).toStdString(), world));
}

void ControlsTest::TearDown() {
  // A test that failed half-way must not leave a run behind the windows.
  EndActiveRun();
  MainWindowTest::TearDown();
}

void ControlsTest::StartWindow() {
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
}

void ControlsTest::Prepare(const std::string& surname, const char* mode, bool two_characters) {
  forms::SetText(Main(), "编辑框_姓氏", surname);
  forms::SetCurrentIndex(Main(), "组合框_性别", 0);
  forms::SetCurrentIndex(Main(), "组合框_名字个数", two_characters ? 1 : 0);
  forms::SetChecked(Main(), mode, true);
}

QPushButton* ControlsTest::Button(const std::string& button) {
  return widgets::FindControlAs<QPushButton>(QStringLiteral("TalvoRarUzuMain"), platform::FromGbk(button));
}

void ControlsTest::Click(const std::string& button) {
  QPushButton* widget = Button(button);
  ASSERT_NE(widget, nullptr) << button;
  widget->click();
}

int ControlsTest::WaitForRows(const std::string& list, int rows) {
  platform::WaitProcessingEvents([&] { return Rows(list) >= rows || !GenerationRunActive(); });
  return Rows(list);
}

bool ControlsTest::WaitForFirstRow(const std::string& list, const std::string& pause_button) {
  WaitForRows(list, 1);
  QCoreApplication::processEvents();  // everything the run posted before that row
  platform::WaitProcessingEvents([&] { return Enabled(pause_button) || !GenerationRunActive(); });
  QCoreApplication::processEvents();
  return GenerationRunActive() && Rows(list) >= 1;
}

void ControlsTest::WaitForRunEnd() {
  platform::WaitProcessingEvents([] { return !GenerationRunActive(); });
  GenerationThread.WaitProcessingEvents();
  QCoreApplication::processEvents();  // the run's last posted writes
}

std::vector<std::string> ControlsTest::Column(const std::string& list, int column) {
  std::vector<std::string> texts;
  const int rows = Rows(list);
  for (int row = 0; row < rows; ++row) texts.push_back(forms::ListGetCell(Main(), list, row, column));
  return texts;
}

bool ControlsTest::ToolbarButtonEnabled(int button) {
  auto* bar = widgets::FindControlAs<QToolBar>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"工具条1"));
  return bar != nullptr && bar->actions().value(button) != nullptr && bar->actions()[button]->isEnabled();
}

int ControlsTest::BoxesStartingWith(const std::string& text) const {
  int count = 0;
  for (const std::string& box : recorder_.Texts()) count += box.rfind(text, 0) == 0 ? 1 : 0;
  return count;
}

void HoldRunBetweenClicks(YieldCountingForms& yields) {
  yields.HoldWorkersAfterTheirRowsUntil([] { return generationPaused != 0 || generationStopRequested != 0; });
}

BoxGate::BoxGate(std::string text) : text_(std::move(text)) {
  platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& request) {
    std::unique_lock<std::mutex> lock(mutex_);
    texts_.push_back(request.text);
    if (request.text == text_) {
      reached_ = true;
      released_cv_.wait(lock, [this] { return released_; });
    }
    return platform::kIdOk;
  });
}

BoxGate::~BoxGate() {
  Release();
  // No box may ever wait for a user: later ones are answered unrecorded.
  platform::SetMessageBoxHook([](const platform::MessageBoxRequest&) { return platform::kIdOk; });
}

bool BoxGate::Reached() {
  std::lock_guard<std::mutex> guard(mutex_);
  return reached_;
}

void BoxGate::Release() {
  std::lock_guard<std::mutex> guard(mutex_);
  released_ = true;
  released_cv_.notify_all();
}

std::vector<std::string> BoxGate::Texts() {
  std::lock_guard<std::mutex> guard(mutex_);
  return texts_;
}
