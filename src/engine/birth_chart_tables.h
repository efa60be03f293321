// The constant tables of the birth chart: the element text and nayin of each
// of the 60 sexagenary names, and the zodiac advice texts with their closing
// note. Texts are GBK.
#pragma once

#include <string>

struct PillarElementRow {
  const char* name;      // the sexagenary name, for reading the table
  const char* elements;  // element of the stem, ",", element of the branch, ","
  const char* nayin;
};

// Row n − 1 belongs to the name calendar::CycleName(n), n = 1..60.
extern const PillarElementRow PillarElementTable[60];

// Advice on name radicals for each zodiac animal, by the branch of the year
// pillar: 0 子 (鼠), 1 丑 (牛), ..., 11 亥 (猪). No line break at the end.
extern const char* const ZodiacAdviceTexts[12];

// Appended after the advice in every chart; begins with a blank line.
extern const char* const ZodiacClosingNote;
