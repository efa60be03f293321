// How the English mode turns the initial of a Chinese character into the key
// of the English names (MK_EName's EIndex2, or EIndex where that is empty)
// that sound like it.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct InitialKey {
  std::string_view initial;
  std::string_view key;
};

// The initials that map to another key; every other initial is its own key.
// Each line is tested against the initial as it came from the dictionary,
// never against an earlier result, so o gives a and that a stays a.
inline constexpr std::array<InitialKey, 9> kEnglishInitialMap = {{
    {"a", "i"},
    {"c", "s"},
    {"j", "g"},
    {"k", "ch"},
    {"o", "a"},
    {"q", "ch"},
    {"x", "sh"},
    {"y", "e"},
    {"z", "th"},
}};

// The initial of a character from its MK_CNWord row: `shengmu` (声母) with
// the letters A to Z lower-cased and other bytes kept; when that is empty,
// the first byte of `pinyin` (拼音1) exactly as it stands (not lower-cased);
// "" when both are empty.
std::string CharacterInitial(const std::string& shengmu, const std::string& pinyin);

// The key for `initial` by kEnglishInitialMap.
std::string EnglishNameKey(const std::string& initial);
