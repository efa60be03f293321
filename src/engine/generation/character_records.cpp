#include "engine/generation/character_records.h"

#include "engine/run_state.h"
#include "frame/globals.h"

namespace {
constexpr int kSimplifiedStrokesColumn = 5;
constexpr int kKangxiStrokesColumn = 6;
constexpr int kElementColumn = 12;
}  // namespace

void RebuildCharacterTable() { CharacterTable.Reset(CharacterPool.size()); }

CharacterInfo ReadCharacterInfo(const std::string& character) {
  static const std::string kSql = "select * from MK_CNWord where 汉字=?";
  CharacterInfo info;
  info.character = character;
  Statement stmt = NameDatabase.Query(kSql, {SqlValue::Text(character)});
  info.simplifiedStrokes = NameDatabase.ColumnInt(stmt, kSimplifiedStrokesColumn);
  info.kangxiStrokes = NameDatabase.ColumnInt(stmt, kKangxiStrokesColumn);
  info.element = NameDatabase.ColumnText(stmt, kElementColumn);
  NameDatabase.Finalize(stmt);
  return info;
}

bool IsUsableCharacter(const CharacterInfo& info) { return !info.element.empty() && info.simplifiedStrokes != 0; }

bool FillCharacterRecord(size_t k) {
  CharacterInfo info = ReadCharacterInfo(CharacterPool[k]);
  const bool usable = IsUsableCharacter(info);
  CharacterTable.Set(k, std::move(info));
  return usable;
}
