#include "engine/generation/english_mode.h"

#include <string>
#include <vector>

#include "controls/main_window_controls.h"
#include "engine/character_row.h"
#include "engine/generation/english_name_key.h"
#include "engine/generation/run_inputs.h"
#include "frame/split_characters.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "store/name_database.h"

namespace {

using main_controls::kMainWindow;

// MK_EName columns.
constexpr int kIndexColumn = 1;
constexpr int kIndex2Column = 2;
constexpr int kNameColumn = 3;
constexpr int kSexColumn = 5;
constexpr int kCnwordColumn = 6;
constexpr int kMeanColumn = 9;

// The initial of `character` from the dictionary; "" when it has no whole row.
std::string InitialOf(const std::string& character) {
  const CharacterRow row(character);
  const std::string shengmu = row.Shengmu();
  const std::string pinyin = row.Pinyin();
  return row.Whole() ? CharacterInitial(shengmu, pinyin) : std::string();
}

// The style value of the checked radio button; the buttons are tested in
// the order 男性化, 女性化, 中性化 and a later checked one wins.
int32_t ChosenStyle() {
  int32_t style = 0;
  if (IsTicked(main_controls::kStyleMasculine)) style = 1;
  if (IsTicked(main_controls::kStyleFeminine)) style = 2;
  if (IsTicked(main_controls::kStyleNeutral)) style = 3;
  return style;
}

class EnglishMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return main_controls::kEnglishRadio; }
  bool ScoresNames() const override { return false; }

  void BuildPool(GenerationRun&) override {
    forms::ListClear(kMainWindow, main_controls::kEnglishList);
    TextArray characters;
    SplitCharacters(TrimName(forms::GetText(kMainWindow, main_controls::kEnglishGivenName)), &characters);
    if (characters.empty()) return;
    const std::string key = EnglishNameKey(InitialOf(characters.front()));
    const int32_t style = ChosenStyle();

    // The whole table, in its order: the key is matched here, not in SQL. An
    // empty result has no row to examine (an empty key and style 0 would
    // otherwise match the missing row's empty columns), nor a row that is
    // not whole (after a give-up no row follows).
    static const std::string kSql = "select * from MK_EName";
    Statement stmt = NameDatabase.Query(kSql);
    int32_t n = 1;
    for (bool on_row = NameDatabase.DataCount(stmt) > 0; on_row; on_row = NameDatabase.NextRow(stmt)) {
      std::string row_key = NameDatabase.ColumnText(stmt, kIndex2Column);
      if (row_key.empty()) row_key = NameDatabase.ColumnText(stmt, kIndexColumn);
      if (row_key != key || NameDatabase.ColumnInt(stmt, kSexColumn) != style) continue;
      std::vector<std::string> cells = {std::to_string(n), NameDatabase.ColumnText(stmt, kNameColumn),
                                        NameDatabase.ColumnText(stmt, kCnwordColumn),
                                        NameDatabase.ColumnText(stmt, kMeanColumn)};
      if (!NameDatabase.RowWhole(stmt)) continue;
      forms::ListAppendRow(kMainWindow, main_controls::kEnglishList, cells, /*select_and_show=*/false);
      ++n;
    }
    NameDatabase.Finalize(stmt);
  }
};

}  // namespace

std::unique_ptr<NamingMode> MakeEnglishMode() { return std::make_unique<EnglishMode>(); }
