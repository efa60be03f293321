/*
 * Fills CharacterTable: RebuildCharacterTable sizes it to the pool, then FillCharacterRecord reads
 * each pool character's dictionary row and reports whether that character may start a candidate.
 */
#include "engine/generation/character_records.h"

#include "engine/character_row.h"
#include "engine/run_state.h"

void RebuildCharacterTable() { CharacterTable.Reset(CharacterPool.size()); }

CharacterInfo ReadCharacterInfo(const std::string& character) {
  CharacterInfo info;
  info.character = character;
  const CharacterRow row(character);
  const int32_t simplified = row.SimplifiedStrokes();
  const int32_t kangxi = row.KangxiStrokes();
  std::string element = row.Element();
  // All three reads happen before this test; a row that is not whole leaves 0, 0 and an empty
  // element, which IsUsableCharacter rejects.
  if (!row.Whole()) return info;
  info.simplifiedStrokes = simplified;
  info.kangxiStrokes = kangxi;
  info.element = std::move(element);
  return info;
}

bool IsUsableCharacter(const CharacterInfo& info) { return !info.element.empty() && info.simplifiedStrokes != 0; }

bool FillCharacterRecord(size_t k) {
  CharacterInfo info = ReadCharacterInfo(CharacterPool[k]);
  const bool usable = IsUsableCharacter(info);
  CharacterTable.Set(k, std::move(info));
  return usable;
}
