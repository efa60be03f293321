#include "engine/generation/character_records.h"

#include "engine/character_row.h"
#include "engine/run_state.h"

void RebuildCharacterTable() { CharacterTable.Reset(CharacterPool.size()); }

CharacterInfo ReadCharacterInfo(const std::string& character) {
  CharacterInfo info;
  info.character = character;
  const CharacterRow row(character);
  info.simplifiedStrokes = row.SimplifiedStrokes();
  info.kangxiStrokes = row.KangxiStrokes();
  info.element = row.Element();
  return info;
}

bool IsUsableCharacter(const CharacterInfo& info) { return !info.element.empty() && info.simplifiedStrokes != 0; }

bool FillCharacterRecord(size_t k) {
  CharacterInfo info = ReadCharacterInfo(CharacterPool[k]);
  const bool usable = IsUsableCharacter(info);
  CharacterTable.Set(k, std::move(info));
  return usable;
}
