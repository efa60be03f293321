// The program's 77 skins: ten named ones drawn by hand to look like their
// names, and 67 more generated around the colour wheel in light, soft and
// dark tones; and the random-skin table of 79 positions over them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SkinDesign {
  std::string name;  // a file-name-safe identifier
  // window, text, base, alternate, button, button-text, highlight,
  // highlight-text, border, menu, disabled-text (0xRRGGBB)
  std::array<uint32_t, 11> colours;
  int radius, border_width, padding;
};

// The distinct skins, in the order of their first position in the table.
// Every text colour reads at 5:1 or more on each ground it is drawn on;
// disabled text is the text faded toward the window as far as it still reads
// at 3.2:1 on the window, base, alternate and menu colours.
std::vector<SkinDesign> SkinDesigns();

// For each table position 1 to 79 (at index 0 to 78), the index of its skin
// in SkinDesigns().
std::vector<int> SkinTablePositions();

// The skin file: the program's own text format (see kit/skin_kit.c).
std::string SkinFileText(const SkinDesign& design);

