// The five built-in name pools, constant GBK texts in their fixed order. Every
// character is two bytes with a first byte above 0x7A, so SplitCharacters cuts
// them into whole characters. A run copies the pool it needs before splitting.
#pragma once

#include <string_view>

// Single characters for boys: 1,854 distinct characters, no separator.
extern const std::string_view MaleNameChars;

// Single characters for girls: 973 distinct characters, no separator.
extern const std::string_view FemaleNameChars;

// MaleNameChars followed by FemaleNameChars, byte for byte (2,827 characters;
// the 703 characters the two pools share occur twice, on purpose).
extern const std::string_view NicknameChars;

// Two-character given names for boys, each followed by "," (the last one
// too): 2,910 names, duplicates kept.
extern const std::string_view MaleGivenNames;

// Two-character given names for girls, the same form: 2,134 names.
extern const std::string_view FemaleGivenNames;
