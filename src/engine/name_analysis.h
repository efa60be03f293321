// NameAnalysis: the result record of AnalyzeName and ScoreName. The caller
// owns the record and passes it in; every call clears it first and then fills
// it, so a record never mixes two names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/split_characters.h"

// Positions of the counted characters in the per-character arrays: the first
// two characters of the family name (S1, S2) and of the given name (N1, N2).
enum CharPosition { kSurname1 = 0, kSurname2 = 1, kGiven1 = 2, kGiven2 = 3 };

// The five grids, in the order of NameAnalysis::grids.
enum GridIndex { kHeavenGrid = 0, kPersonGrid = 1, kEarthGrid = 2, kTotalGrid = 3, kOuterGrid = 4 };

// One of the five grids: its number and what MK_八一灵动数 says about it.
struct GridReading {
  int32_t number = 0;
  std::string gridElement;  // NumberToElement of the number's last digit
  std::string luck;         // column 吉凶 of the number's row
  std::string summary;
  std::string explanation;
  std::string hints;
};

struct NameAnalysis {
  TextArray surnameChars;  // the family name split by SplitCharacters
  TextArray givenChars;    // the given name split likewise
  // Per position S1, S2, N1, N2; a position without a character keeps 0 / "".
  std::array<int32_t, 4> charSimplifiedStrokes{};
  std::array<int32_t, 4> charKangxiStrokes{};
  std::array<std::string, 4> charElements;
  std::array<std::string, 4> charPinyin;       // AnalyzeName only
  std::array<std::string, 4> charTraditional;  // AnalyzeName only
  std::string elementsText;  // the four elements joined, S1 S2 N1 N2
  int32_t totalSimplified = 0;
  // 天格, 人格, 地格, 总格, 外格 (GridIndex); ScoreName sets the numbers only.
  std::array<GridReading, 5> grids;
  std::string threeTalents;  // elements of the last digits of 天格 人格 地格
  // AnalyzeName only, from the MK_三才配置 row of threeTalents:
  std::string threeTalentsLuck;
  std::string threeTalentsSummary;
  std::string threeTalentsExplanation;
  std::string baseLuckInfluence;
  std::string successLuckInfluence;
  std::string relationsInfluence;
  std::string characterInfluence;
  float score = 0;      // AnalyzeName only: the single-precision weighted score
  std::string verdict;  // AnalyzeName only: 总分建议

  // All numbers 0, all texts and both lists empty. Keeps the memory the
  // texts already hold, so scoring many names in one record allocates nothing.
  void Clear();
};
