/*
 * Assigns one of the five elements to a character. The Kangxi radical is checked first against a
 * short table, and the initial of the toneless pinyin is used when the radical is not listed. A
 * reading with no initial, or with an initial not in the table, gives 土, while an empty reading
 * gives no element.
 */
#include "five_elements.h"

#include "pinyin.h"

namespace namedata {
namespace {

struct RadicalToElement {
  int radical;
  const char* element;
};

// Kangxi radical numbers: 167 金, 75 木, 118 竹, 140 艸, 115 禾, 85 水, 15 冫,
// 173 雨, 86 火, 72 日, 32 土, 46 山, 112 石.
const RadicalToElement kRadicalElements[] = {
    {167, "金"}, {75, "木"}, {118, "木"}, {140, "木"}, {115, "木"}, {85, "水"},
    {15, "水"},  {173, "水"}, {86, "火"},  {72, "火"},  {32, "土"},  {46, "土"}, {112, "土"},
};

struct InitialToElement {
  const char* initial;
  const char* element;
};

// Two-letter initials such as zh have entries of their own and are compared whole with
// FullInitial's result.
const InitialToElement kInitialElements[] = {
    {"b", "水"}, {"p", "水"}, {"m", "水"}, {"f", "水"}, {"d", "火"},  {"t", "火"},  {"n", "火"},
    {"l", "火"}, {"g", "木"}, {"k", "木"}, {"h", "木"}, {"j", "金"},  {"q", "金"},  {"x", "金"},
    {"z", "金"}, {"c", "金"}, {"s", "金"}, {"zh", "金"}, {"ch", "金"}, {"sh", "金"}, {"r", "金"},
};

}  // namespace

std::string RadicalElement(int radical) {
  for (const RadicalToElement& entry : kRadicalElements) {
    if (entry.radical == radical) return entry.element;
  }
  return "";
}

std::string SoundElement(const std::string& plain_reading) {
  if (plain_reading.empty()) return "";
  std::string initial = FullInitial(plain_reading);
  if (initial.empty()) return "土";
  for (const InitialToElement& entry : kInitialElements) {
    if (initial == entry.initial) return entry.element;
  }
  return "土";
}

// Radical 0, as left by an unparsed kRSUnicode, matches no entry and falls through to the sound. A
// listed radical decides the element whatever the reading is.
std::string ElementOf(int radical, const std::string& plain_reading) {
  std::string by_radical = RadicalElement(radical);
  return by_radical.empty() ? SoundElement(plain_reading) : by_radical;
}

}  // namespace namedata
