#include "skin_designs.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <algorithm>
#include <map>

namespace {

constexpr int kTableSize = 79;

struct NamedSkin {
  int position;
  SkinDesign design;
};

// The skins of the skin menu, at their table positions (中国红 also at 67).
const NamedSkin kNamedSkins[] = {
    // 中国红: deep red buttons with gold text on a warm, pale red ground.
    {8, {"china-red", {0xFBECE8, 0x4A0E0E, 0xFFFFFF, 0xFDF4F1, 0xC62828, 0xFFF1C9, 0xB71C1C, 0xFFE9A8, 0xC8463F,
                       0xF6CFC9}, 3, 1, 3}},
    // QQ管家: light teal-green buttons on a pale mint ground, deep teal selection.
    {29, {"teal-green", {0xEAF7F3, 0x0E3B33, 0xFFFFFF, 0xF2FAF7, 0xBFE8DA, 0x0E3B33, 0x12A37A, 0xFFFFFF, 0x7ACBB0,
                         0xD7F0E7}, 4, 1, 3}},
    // 城中荷塘: lotus-pink buttons on pale pond green.
    {38, {"lotus-pond", {0xEAF3EC, 0x1F3B2A, 0xFBFFFB, 0xF1F8F2, 0xF6D3DE, 0x5A1F33, 0xD9588A, 0xFFFFFF, 0x8DBF9C,
                         0xD5E9DA}, 6, 1, 3}},
    // 纯净皮肤: plain white and light grey, one calm blue for selection.
    {39, {"pure", {0xFAFAFA, 0x222222, 0xFFFFFF, 0xF5F5F5, 0xF0F0F0, 0x222222, 0x4A90D9, 0xFFFFFF, 0xD6D6D6,
                   0xFFFFFF}, 2, 1, 3}},
    // 海边住宅: sand-coloured walls, sea-foam buttons, sea-blue selection.
    {41, {"seaside", {0xF7F1E3, 0x1D3A4F, 0xFFFDF7, 0xFBF6EA, 0xBFE3EC, 0x14394A, 0x1E7FA3, 0xFFFFFF, 0xCDBF9E,
                      0xEFE5CC}, 5, 1, 3}},
    // 呵呵绿色: leaf greens.
    {43, {"green", {0xEDF7EA, 0x1E3B17, 0xFFFFFF, 0xF4FAF2, 0xC9E8BE, 0x1E3B17, 0x4CAF50, 0xFFFFFF, 0x97C98A,
                    0xDCEFD5}, 4, 1, 3}},
    // 呵呵紫色: lavender and violet.
    {44, {"purple", {0xF1EAF8, 0x2E1A47, 0xFFFFFF, 0xF6F0FC, 0xD8C3EF, 0x2E1A47, 0x7B4BB7, 0xFFFFFF, 0xA988D1,
                     0xE4D5F3}, 4, 1, 3}},
    // 时空穿梭: a dark night-blue console with cyan light.
    {57, {"time-travel", {0x1B1F2E, 0xD8E6FF, 0x11141F, 0x191D2B, 0x2C3550, 0xCFE3FF, 0x00B8D9, 0x061018, 0x3F4C73,
                          0x232940}, 2, 1, 3}},
    // 天际蓝: clear sky blue.
    {58, {"sky-blue", {0xEAF4FD, 0x0F2E4D, 0xFFFFFF, 0xF1F8FE, 0xBFDDF7, 0x0F2E4D, 0x2B8BE0, 0xFFFFFF, 0x8DBDE8,
                       0xD6EAFB}, 4, 1, 3}},
    // 夏天: sunny yellow with orange highlights.
    {59, {"summer", {0xFFF9E6, 0x3B2F00, 0xFFFFFF, 0xFFFBEF, 0xFFE08A, 0x4A3600, 0xFF9F1C, 0xFFFFFF, 0xF2C14E,
                     0xFFEFB8}, 6, 1, 3}},
};
constexpr int kChinaRedAgain = 67;
constexpr int kSharedFirst = 51, kSharedAgain = 56;

uint32_t Hsl(double hue, double saturation, double lightness) {
  const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
  const double h = std::fmod(hue, 360.0) / 60.0;
  const double x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (h < 1) r = chroma, g = x;
  else if (h < 2) r = x, g = chroma;
  else if (h < 3) g = chroma, b = x;
  else if (h < 4) g = x, b = chroma;
  else if (h < 5) r = x, b = chroma;
  else r = chroma, b = x;
  const double m = lightness - chroma / 2;
  auto channel = [m](double v) { return static_cast<uint32_t>(std::lround((v + m) * 255)); };
  return channel(r) << 16 | channel(g) << 8 | channel(b);
}

double Channel(uint32_t value) {
  const double v = value / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) {
  return 0.2126 * Channel(rgb >> 16 & 255) + 0.7152 * Channel(rgb >> 8 & 255) + 0.0722 * Channel(rgb & 255);
}

// Contrast as the web's accessibility guidelines measure it: 1 (alike) to
// 21 (black on white).
double Contrast(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double LeastContrast(uint32_t colour, std::initializer_list<uint32_t> grounds) {
  double least = 21;
  for (uint32_t ground : grounds) least = std::min(least, Contrast(colour, ground));
  return least;
}

uint32_t Mix(uint32_t from, uint32_t to, double share) {
  uint32_t mixed = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double a = from >> shift & 255, b = to >> shift & 255;
    mixed |= static_cast<uint32_t>(std::lround(a + (b - a) * share)) << shift;
  }
  return mixed;
}

// `colour`, or the nearest colour toward black or white that reads at
// `ratio` on every ground.
uint32_t Readable(uint32_t colour, std::initializer_list<uint32_t> grounds, double ratio) {
  for (int step = 0; step <= 100; ++step) {
    for (uint32_t end : {0x000000u, 0xFFFFFFu}) {
      const uint32_t moved = Mix(colour, end, step / 100.0);
      if (LeastContrast(moved, grounds) >= ratio) return moved;
    }
  }
  return LeastContrast(0x000000, grounds) > LeastContrast(0xFFFFFF, grounds) ? 0x000000 : 0xFFFFFF;
}

// `text` faded toward `window` as far as it still reads at `ratio` on every
// ground.
uint32_t Faded(uint32_t text, uint32_t window, std::initializer_list<uint32_t> grounds, double ratio) {
  uint32_t faded = text;
  for (int step = 1; step <= 100; ++step) {
    const uint32_t next = Mix(text, window, step / 100.0);
    if (LeastContrast(next, grounds) < ratio) break;
    faded = next;
  }
  return faded;
}

enum Colour { kWindow, kText, kBase, kAlternate, kButton, kButtonText, kHighlight, kHighlightText, kBorder, kMenu,
              kDisabledText };

// Makes every text of `design` readable on its grounds and sets its
// disabled text.
SkinDesign Legible(SkinDesign design) {
  auto& c = design.colours;
  c[kText] = Readable(c[kText], {c[kWindow], c[kBase], c[kAlternate], c[kMenu]}, 5.0);
  c[kButtonText] = Readable(c[kButtonText], {c[kButton]}, 5.0);
  c[kHighlightText] = Readable(c[kHighlightText], {c[kHighlight]}, 5.0);
  c[kDisabledText] = Faded(c[kText], c[kWindow], {c[kWindow], c[kBase], c[kAlternate], c[kMenu]}, 3.2);
  return design;
}

// The n-th generated skin: hues a golden angle apart, so no two are alike,
// in turn light, soft and dark.
SkinDesign GeneratedSkin(int n, int position) {
  const double h = std::fmod(n * 137.508 + 15, 360.0);
  char name[24];
  std::snprintf(name, sizeof name, "skin-%02d", position);
  SkinDesign design{name, {}, (n % 4) * 2, 1, 2 + n % 3};
  switch (n % 3) {
    case 0:  // light
      design.colours = {Hsl(h, .35, .94), Hsl(h, .45, .15), Hsl(h, .30, .99), Hsl(h, .35, .96), Hsl(h, .45, .84),
                        Hsl(h, .50, .15), Hsl(h, .60, .45), 0xFFFFFF, Hsl(h, .35, .68), Hsl(h, .40, .89), 0};
      break;
    case 1:  // soft
      design.colours = {Hsl(h, .25, .86), Hsl(h, .40, .12), Hsl(h, .20, .97), Hsl(h, .25, .92), Hsl(h, .35, .74),
                        Hsl(h, .45, .10), Hsl(h, .55, .38), 0xFFFFFF, Hsl(h, .25, .55), Hsl(h, .30, .80), 0};
      break;
    default:  // dark
      design.colours = {Hsl(h, .25, .16), Hsl(h, .30, .88), Hsl(h, .25, .10), Hsl(h, .25, .14), Hsl(h, .30, .26),
                        Hsl(h, .35, .90), Hsl(h, .65, .55), Hsl(h, .60, .08), Hsl(h, .25, .36), Hsl(h, .25, .20), 0};
      break;
  }
  return design;
}

// Table position -> skin, and the distinct skins in order of first position.
struct Table {
  std::vector<SkinDesign> designs;
  std::vector<int> positions;
};

Table BuildTable() {
  std::map<int, const SkinDesign*> named;
  for (const NamedSkin& skin : kNamedSkins) named[skin.position] = &skin.design;
  named[kChinaRedAgain] = named[kNamedSkins[0].position];

  Table table;
  std::map<std::string, int> index_of;
  int generated = 0;
  for (int position = 1; position <= kTableSize; ++position) {
    SkinDesign design;
    if (named.count(position)) {
      design = Legible(*named[position]);
    } else if (position == kSharedAgain) {
      table.positions.push_back(table.positions[kSharedFirst - 1]);
      continue;
    } else {
      design = Legible(GeneratedSkin(generated++, position));
    }
    auto found = index_of.find(design.name);
    if (found == index_of.end()) {
      found = index_of.emplace(design.name, static_cast<int>(table.designs.size())).first;
      table.designs.push_back(design);
    }
    table.positions.push_back(found->second);
  }
  return table;
}

}  // namespace

std::vector<SkinDesign> SkinDesigns() { return BuildTable().designs; }

std::vector<int> SkinTablePositions() { return BuildTable().positions; }

std::string SkinFileText(const SkinDesign& design) {
  static const char* const kColourKeys[] = {"window",    "text",           "base",   "alternate", "button",
                                            "button-text", "highlight", "highlight-text", "border", "menu",
                                            "disabled-text"};
  std::string text = "namesmith-skin 1\nname " + design.name + "\n";
  char line[96];
  for (size_t i = 0; i < design.colours.size(); ++i) {
    std::snprintf(line, sizeof line, "%s #%06X\n", kColourKeys[i], design.colours[i]);
    text += line;
  }
  std::snprintf(line, sizeof line, "radius %d\nborder-width %d\npadding %d\n", design.radius, design.border_width,
                design.padding);
  return text + line;
}
