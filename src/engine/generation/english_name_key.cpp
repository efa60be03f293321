/*
 * Derives the English-name key from a character's dictionary initial. CharacterInitial lower-cases
 * the shengmu or falls back to the first byte of the pinyin, and EnglishNameKey maps the result
 * through kEnglishInitialMap.
 */
#include "engine/generation/english_name_key.h"

#include "frame/text_spaces.h"

std::string CharacterInitial(const std::string& shengmu, const std::string& pinyin) {
  std::string initial = shengmu;
  for (size_t i = 0; i < initial.size(); ++i) {
    char& c = initial[i];
    // A double-byte character is kept whole: its second byte may lie in A..Z.
    if (CharacterLengthAt(initial, i) == 2) {
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  if (initial.empty() && !pinyin.empty()) initial = pinyin.substr(0, 1);
  return initial;
}

std::string EnglishNameKey(const std::string& initial) {
  for (const InitialKey& line : kEnglishInitialMap) {
    if (initial == line.initial) return std::string(line.key);
  }
  // An initial with no matching line is returned unchanged; for example, "b" stays "b".
  return initial;
}
