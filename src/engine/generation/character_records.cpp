#include "engine/generation/character_records.h"

#include "engine/run_state.h"
#include "frame/globals.h"

namespace {
constexpr int kSimplifiedStrokesColumn = 5;
constexpr int kKangxiStrokesColumn = 6;
constexpr int kElementColumn = 12;
}  // namespace

void RebuildCharacterTable() { CharacterTable.Reset(CharacterPool.size()); }

bool FillCharacterRecord(size_t k) {
  static const std::string kSql = "select * from MK_CNWord where 汉字=?";
  CharacterInfo info;
  info.character = CharacterPool[k];
  Statement stmt = NameDatabase.Query(kSql, {SqlValue::Text(info.character)});
  info.simplifiedStrokes = NameDatabase.ColumnInt(stmt, kSimplifiedStrokesColumn);
  info.kangxiStrokes = NameDatabase.ColumnInt(stmt, kKangxiStrokesColumn);
  info.element = NameDatabase.ColumnText(stmt, kElementColumn);
  NameDatabase.Finalize(stmt);
  const bool usable = !info.element.empty() && info.simplifiedStrokes != 0;
  CharacterTable.Set(k, std::move(info));
  return usable;
}
