/*
 * Builds the mode tests' fake run: the constructor gives numbers 1 to 81 luck words, AddUsable
 * adds characters with varied strokes and elements, and SetInputs fills the main window's inputs
 * before Run calls GenerateNames on this thread.
 */
#include "mode_fixture.h"

#include "controls/main_window_controls.h"
#include "engine/generation/generate_names.h"
#include "frame/split_characters.h"

ModeTest::ModeTest() : run_({"MK_CNWord", "MK_八一灵动数", "MK_三才配置", "MK_EName"}) {
  const char* const words[] = {"大吉", "吉", "中", "凶", "大凶"};
  // The word cycles by id % 5, so number 1 gets 吉 and number 5 gets 大吉.
  for (int32_t id = 1; id <= 81; ++id) run_.db.SetNumberLuck(id, words[id % 5]);
}

void ModeTest::AddUsable(const std::vector<std::string>& characters) {
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  int32_t i = 0;
  for (const std::string& character : characters) {
    run_.db.AddCharacter({{character, 3 + i % 9, 4 + (i * 5) % 13, elements[i % 5]}});
    ++i;
  }
}

void ModeTest::SetInputs(const std::string& surname, const std::string& sex, int name_length,
                         const std::string& mode_radio) {
  run_.Control(main_controls::kSurnameBox).text = surname;
  run_.Control(main_controls::kSexCombo).text = sex;
  // Any length other than 2 selects 一字.
  run_.Control(main_controls::kNameLengthCombo).text = name_length == 2 ? "二字" : "一字";
  run_.SelectMode(mode_radio);
}

void ModeTest::Run() { GenerateNames(); }

std::vector<std::string> Characters(const std::string& text) {
  TextArray pieces;
  SplitCharacters(text, &pieces);
  return pieces;
}
