/*
 * Builds the test world for generation runs. RunFixture creates the globals, opens NameDatabase
 * with the three scored tables, and presets the main window; its destructor closes the database
 * and frees the globals. RunForms wraps FakeForms so a test can watch the status label and
 * appended rows from the run's thread, and count the yields made while paused. The row helpers
 * write through Run.
 */
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/modules.h"
#include "controls/main_window_controls.h"
#include "engine/generation/generation_char_settings.h"
#include "frame/globals.h"
#include "store/name_database.h"
#include "support/fixture_db.h"

namespace {

void Run(const std::string& sql, const std::vector<SqlValue>& values) {
  Statement stmt = NameDatabase.Query(sql, values);
  // An ASSERT in this void helper returns only from Run: the failure is recorded, but the calling
  // test goes on.
  ASSERT_NE(stmt, nullptr) << sql;
  NameDatabase.Finalize(stmt);
}

}  // namespace

void RunForms::SetText(const std::string& w, const std::string& c, const std::string& text) {
  if (w == main_controls::kMainWindow && c == main_controls::kStatusLabel) {
    // The run's thread writes here while the test reads through LabelTexts, so the list is guarded
    // by the same mutex.
    std::lock_guard<std::mutex> guard(label_mutex_);
    label_texts_.push_back(text);
  }
  // The text reaches the fake control before on_label runs, so a hook that sets
  // generationStopRequested sees it already shown.
  FakeForms::SetText(w, c, text);
  if (on_label && w == main_controls::kMainWindow && c == main_controls::kStatusLabel) on_label(text);
}

int RunForms::ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) {
  int row = FakeForms::ListAppendRow(w, l, cells, show);
  // The base call returns the new row's zero-based index, so the hook gets the row count: the
  // first row gives 0, reported as 1.
  if (on_append) on_append(l, row + 1);
  return row;
}

void RunForms::ProcessEvents() {
  // Only yields made while generationPaused is 1 are counted; WaitUntilHeldByPause waits for three
  // of them.
  if (generationPaused == 1) ++yields_while_paused_;
}

bool WaitFor(const std::function<bool()>& done) {
  // 2000 tries of 10 ms each give at most 20 s; done is tested once more after the loop, so the
  // result reflects the final state.
  for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

bool WaitUntilHeldByPause(const RunForms& forms) {
  return WaitFor([&] { return forms.YieldsWhilePaused() >= 3; });
}

std::vector<std::string> RunForms::LabelTexts() {
  std::lock_guard<std::mutex> guard(label_mutex_);
  return label_texts_;
}

RunFixture::RunFixture() {
  CreateGlobals();
  EXPECT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  std::string error;
  EXPECT_TRUE(CreateNameTables(NameDatabase, {"MK_CNWord", "MK_八一灵动数", "MK_三才配置"}, &error)) << error;
  Control(main_controls::kSurnameBox).text = "张";
  Control(main_controls::kSexCombo).text = "男";
  Control(main_controls::kNameLengthCombo).text = "二字";
  SelectMode(main_controls::kHighScoreRadio);
}

RunFixture::~RunFixture() {
  NameDatabase.CloseDatabase();
  FreeGlobals();
}

void RunFixture::AddCharacter(const std::string& character, int32_t simplified, int32_t kangxi,
                              const std::string& element) {
  Run("insert into MK_CNWord (汉字, 简体笔画数, 繁体笔画数, 五行属性) values (?, ?, ?, ?)",
      {SqlValue::Text(character), SqlValue::Int(simplified), SqlValue::Int(kangxi), SqlValue::Text(element)});
}

void RunFixture::SetNumberLuck(int32_t id, const std::string& luck) {
  // Deleting first keeps one row per Id, so a later call replaces an earlier luck word.
  Run("delete from MK_八一灵动数 where Id=?", {SqlValue::Int(id)});
  Run("insert into MK_八一灵动数 (Id, 吉凶) values (?, ?)", {SqlValue::Int(id), SqlValue::Text(luck)});
}

// Leaves the number with no luck row, which the scoring then treats as missing.
void RunFixture::RemoveNumber(int32_t id) { Run("delete from MK_八一灵动数 where Id=?", {SqlValue::Int(id)}); }

void RunFixture::SetTalentsLuck(const std::string& talents, const std::string& luck) {
  Run("delete from MK_三才配置 where 三才=?", {SqlValue::Text(talents)});
  Run("insert into MK_三才配置 (三才, 吉凶) values (?, ?)", {SqlValue::Text(talents), SqlValue::Text(luck)});
}

void RunFixture::SetAllTalentsLuck(const std::string& luck) {
  // 5 × 5 × 5 = 125 configurations; each goes through SetTalentsLuck, so any earlier row for it is
  // replaced.
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  for (const char* a : elements)
    for (const char* b : elements)
      for (const char* c : elements) SetTalentsLuck(std::string(a) + b + c, luck);
}

FakeForms::Control& RunFixture::Control(const std::string& name) { return forms.At(main_controls::kMainWindow, name); }

std::vector<std::vector<std::string>> RunFixture::Rows(const std::string& list) { return Control(list).rows; }

std::vector<std::string> RunFixture::Column(const std::string& list, int column) {
  std::vector<std::string> texts;
  // A row shorter than `column` yields "", so the result always has one entry per row.
  for (const auto& row : Control(list).rows) texts.push_back(column < static_cast<int>(row.size()) ? row[column] : "");
  return texts;
}

void RunFixture::SelectMode(const std::string& radio) {
  for (const std::string* name : {&main_controls::kHighScoreRadio, &main_controls::kClassicRadio,
                                  &main_controls::kSuperAuspiciousRadio, &main_controls::kPoemRadio,
                                  &main_controls::kCombinationRadio, &main_controls::kNicknameRadio,
                                  &main_controls::kEnglishRadio}) {
    // Every listed radio is set, so exactly one is checked; a name not in the list leaves all
    // seven unchecked.
    Control(*name).checked = *name == radio;
  }
}

void SetUpFourCharacterWorld(RunFixture& fixture) {
  fixture.AddCharacter("张", 7, 11, "火");
  fixture.AddCharacter("志", 7, 2, "木");
  fixture.AddCharacter("明", 8, 5, "金");
  fixture.AddCharacter("华", 6, 8, "水");
  fixture.AddCharacter("强", 12, 11, "火");
  // Every grid number of a pair of the four (and 天格 12), but 9.
  for (int32_t id : {3, 4, 6, 7, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 27, 30, 33}) {
    fixture.SetNumberLuck(id, "吉");
  }
  fixture.SetAllTalentsLuck("吉");
  // This must follow SetAllTalentsLuck, which would otherwise set 木火金 back to 吉.
  fixture.SetTalentsLuck("木火金", "大凶");
}
