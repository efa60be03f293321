#include "engine/generation/surname_check.h"

#include "engine/generation/character_records.h"
#include "engine/generation/generation_texts.h"
#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "platform/message_box.h"
#include "store/name_database_state.h"

std::string FirstUnscorableCharacter(const std::string& familyName) {
  if (!NameDatabaseReady()) return std::string();
  TextArray characters;
  SplitCharacters(familyName, &characters);
  for (const std::string& character : characters) {
    if (!IsUsableCharacter(ReadCharacterInfo(character))) return character;
  }
  return std::string();
}

bool RefuseUnscorableFamilyName(const std::string& familyName) {
  const std::string character = FirstUnscorableCharacter(familyName);
  if (character.empty()) return false;
  ShowMessage(run_texts::kUnscorableSurnameBefore + character + run_texts::kUnscorableSurnameAfter, platform::kMbOk,
              run_texts::kHintTitle);
  return true;
}
