#include "engine/luck_table.h"

#include <string_view>

#include "engine/five_grids.h"
#include "engine/luck_score.h"
#include "frame/globals.h"
#include "store/name_database.h"
#include "store/name_database_schema.h"

namespace {

// The index 0..124 of a configuration of three elements, or -1 when the text
// is not three of 木 火 土 金 水.
int ConfigurationIndex(const std::string& threeTalents) {
  static const std::string_view kElements[5] = {NumberToElement(1), NumberToElement(3), NumberToElement(5),
                                                NumberToElement(7), NumberToElement(9)};
  if (threeTalents.size() != 6) return -1;
  int index = 0;
  for (int part = 0; part < 3; ++part) {
    std::string_view piece(threeTalents.data() + 2 * part, 2);
    int element = 0;
    while (element < 5 && kElements[element] != piece) ++element;
    if (element == 5) return -1;
    index = index * 5 + element;
  }
  return index;
}

}  // namespace

float LuckTable::NumberFactor(int32_t number) const {
  if (number < 0 || static_cast<size_t>(number) >= numberFactors_.size()) return 0.0f;
  return numberFactors_[number];
}

float LuckTable::ThreeTalentsFactor(const std::string& threeTalents) const {
  const int index = ConfigurationIndex(threeTalents);
  return index < 0 ? 0.0f : configurationFactors_[index];
}

LuckTable LuckTable::Read() {
  LuckTable table;
  // Where rows share a key the first one counts, as a lookup by key finds it.
  // A row that is not whole counts as none (after a give-up no row follows).
  std::vector<bool> seen;
  Statement stmt = NameDatabase.Query("select * from MK_八一灵动数");
  for (bool row = NameDatabase.DataCount(stmt) > 0; row; row = NameDatabase.NextRow(stmt)) {
    const int32_t number = NameDatabase.ColumnInt(stmt, number_columns::kId);
    const std::string luck = NameDatabase.ColumnText(stmt, number_columns::kLuck);
    if (!NameDatabase.RowWhole(stmt)) continue;
    if (number < 0 || number > kMostNumber) continue;
    if (static_cast<size_t>(number) >= table.numberFactors_.size()) {
      table.numberFactors_.resize(number + 1, 0.0f);
      seen.resize(number + 1, false);
    }
    if (seen[number]) continue;
    seen[number] = true;
    table.numberFactors_[number] = LuckWordFactor(luck);
  }
  NameDatabase.Finalize(stmt);

  std::array<bool, 125> configurationSeen{};
  stmt = NameDatabase.Query("select * from MK_三才配置");
  for (bool row = NameDatabase.DataCount(stmt) > 0; row; row = NameDatabase.NextRow(stmt)) {
    const int index = ConfigurationIndex(NameDatabase.ColumnText(stmt, three_talents_columns::kTalents));
    const std::string luck = NameDatabase.ColumnText(stmt, three_talents_columns::kLuck);
    if (!NameDatabase.RowWhole(stmt) || index < 0 || configurationSeen[index]) continue;
    configurationSeen[index] = true;
    table.configurationFactors_[index] = LuckWordFactor(luck);
  }
  NameDatabase.Finalize(stmt);
  return table;
}
