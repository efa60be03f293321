/*
 * Checks each character of a name against the character database and, at the first one that cannot
 * be scored, shows a hint naming it and returns true; the callers differ only in the message's
 * opening text.
 */
#include "engine/generation/surname_check.h"

#include "engine/generation/character_records.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_texts.h"
#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "platform/message_box.h"
#include "store/name_database_state.h"

namespace {

// Shows `before` + the unscorable character + the common end when `name`
// holds one.
bool RefuseUnscorable(const std::string& name, const char* before) {
  const std::string character = FirstUnscorableCharacter(name);
  // An empty result means every character passed or the database is not ready, so no box is shown.
  if (character.empty()) return false;
  ShowMessage(before + character + run_texts::kUnscorableSurnameAfter, platform::kMbOk, run_texts::kHintTitle);
  return true;
}

}  // namespace

std::string FirstUnscorableCharacter(const std::string& name) {
  if (!NameDatabaseReady()) return std::string();
  TextArray characters;
  SplitCharacters(name, &characters);
  for (const std::string& character : characters) {
    // Only the first failing character is named.
    if (!IsUsableCharacter(ReadCharacterInfo(character))) return character;
  }
  return std::string();
}

bool RefuseUnscorableFamilyName(const std::string& familyName) {
  return RefuseUnscorable(familyName, run_texts::kUnscorableSurnameBefore);
}

bool RefuseUnscorableGivenName(const std::string& givenName) {
  return RefuseUnscorable(givenName, run_texts::kUnscorableGivenNameBefore);
}

bool RefuseUnscorableFixedCharacter() {
  const FixedCharFields fixed = GenerationCharSettings.Get();
  if (fixed.anyFixed != 1) return false;
  // The second character is checked first, and a refusal there returns at once, so at most one box
  // appears.
  if (fixed.secondCharFixed == 1 && RefuseUnscorableGivenName(fixed.secondChar)) return true;
  return fixed.thirdCharFixed == 1 && RefuseUnscorableGivenName(fixed.thirdChar);
}
