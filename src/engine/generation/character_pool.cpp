/*
 * Supplies the shared pool steps of the scored modes: SexPoolText picks the built-in character
 * list for the sex read from the window, and AppendSurnameToPool adds the family name's characters
 * to CharacterPool.
 */
#include "engine/generation/character_pool.h"

#include "engine/data/name_pools.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/run_inputs.h"
#include "engine/run_state.h"
#include "frame/split_characters.h"

std::string SexPoolText() {
  std::string pool;
  const std::string sex = ReadSex();
  // A sex matching neither text leaves the pool empty.
  if (sex == run_texts::kMale) pool = std::string(MaleNameChars);
  if (sex == run_texts::kFemale) pool = std::string(FemaleNameChars);
  return pool;
}

void AppendSurnameToPool() {
  TextArray surname;
  SplitCharacters(ReadSurname(), &surname);
  for (std::string& character : surname) CharacterPool.push_back(std::move(character));
}
