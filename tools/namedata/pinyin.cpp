/*
 * Turns Unihan readings into the dictionary's pinyin columns. FirstReading and AllReadings take
 * readings from the mandarin, hanyu_pinyin and xhc_pinyin fields. PinyinColumnsOf strips the marks
 * with StripTones and splits the plain syllable with FullInitial. For a zero-initial syllable it
 * looks up the final with ZeroInitialFinal instead.
 */
#include "pinyin.h"

#include <vector>

#include "text.h"

namespace namedata {
namespace {

// A tone-marked letter and what it stands for without its mark.
struct MarkedLetter {
  char32_t letter;
  char plain;
  int tone;
};

// Tone 0 marks ü and ê, which carry no tone; every form of ü becomes v.
const MarkedLetter kMarkedLetters[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2},
    {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3}, {U'ì', 'i', 4},
    {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2},
    {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4},
    {U'ü', 'v', 0}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'ḿ', 'm', 2}, {U'ê', 'e', 0},
    {U'ế', 'e', 2}, {U'ề', 'e', 4},
};

// Combining marks that some readings use instead of precomposed letters.
int CombiningTone(char32_t cp) {
  switch (cp) {
    case 0x0304: return 1;
    case 0x0301: return 2;
    case 0x030C: return 3;
    case 0x0300: return 4;
  }
  return -1;
}

// Plain lower-case form of a marked reading, and its tone (0 = neutral).
std::string StripTones(const std::string& marked, int* tone) {
  std::string plain;
  *tone = 0;
  // Tracing "Lǜ": L is lowered to l, and ǜ adds v and sets tone 4, giving "lv". A combining mark
  // only sets the tone, a later mark overrides an earlier one, and a non-ASCII letter missing from
  // the table is dropped.
  for (char32_t cp : DecodeUtf8(marked)) {
    int combining = CombiningTone(cp);
    if (combining >= 0) {
      *tone = combining;
      continue;
    }
    if (cp < 0x80) {
      char c = static_cast<char>(cp);
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c >= 'a' && c <= 'z') plain += c;
      continue;
    }
    for (const MarkedLetter& m : kMarkedLetters) {
      if (m.letter == cp) {
        plain += m.plain;
        if (m.tone > 0) *tone = m.tone;
        break;
      }
    }
  }
  return plain;
}

// The first reading of a "page.position:reading,reading" field.
std::string FirstIndexedReading(const std::string& field) {
  std::string first = FirstValue(field);
  size_t colon = first.find(':');
  // A value without a colon gives ""; "10019.020:tiàn,diàn" gives tiàn.
  if (colon == std::string::npos) return "";
  std::string readings = first.substr(colon + 1);
  size_t comma = readings.find(',');
  return comma == std::string::npos ? readings : readings.substr(0, comma);
}

// Standard finals of the syllables written with y or w.
std::string ZeroInitialFinal(const std::string& plain) {
  static const std::pair<const char*, const char*> kSpellings[] = {
      {"yuan", "van"}, {"yue", "ve"}, {"yun", "vn"}, {"yu", "v"},      {"yi", "i"},
      {"yin", "in"},   {"ying", "ing"}, {"you", "iu"}, {"ya", "ia"},   {"ye", "ie"},
      {"yao", "iao"},  {"yan", "ian"}, {"yang", "iang"}, {"yong", "iong"}, {"yo", "io"},
      {"wu", "u"},     {"wa", "ua"},   {"wo", "uo"},   {"wai", "uai"}, {"wei", "ui"},
      {"wan", "uan"},  {"wen", "un"},  {"wang", "uang"}, {"weng", "ueng"},
  };
  for (const auto& spelling : kSpellings) {
    // Only whole syllables match: "yuan" gives "van", while "a" or "e" pass through unchanged.
    if (plain == spelling.first) return spelling.second;
  }
  return plain;
}

}  // namespace

std::string FirstReading(const UnihanEntry& entry) {
  if (!entry.mandarin.empty()) return FirstValue(entry.mandarin);
  if (!entry.hanyu_pinyin.empty()) return FirstIndexedReading(entry.hanyu_pinyin);
  if (!entry.xhc_pinyin.empty()) return FirstIndexedReading(entry.xhc_pinyin);
  return "";
}

std::string AllReadings(const UnihanEntry& entry) {
  std::vector<std::string> readings;
  // Empty pieces (from doubled spaces) and repeats are dropped in first-seen order: a kMandarin
  // "hǎo" plus a list "…:hǎo,hào" gives "hǎo，hào", joined by a full-width comma.
  auto add = [&](const std::string& reading) {
    if (reading.empty()) return;
    for (const std::string& known : readings) {
      if (known == reading) return;
    }
    readings.push_back(reading);
  };
  std::string mandarin = entry.mandarin;
  size_t pos = 0;
  while (pos < mandarin.size()) {
    size_t end = mandarin.find(' ', pos);
    if (end == std::string::npos) end = mandarin.size();
    add(mandarin.substr(pos, end - pos));
    pos = end + 1;
  }
  for (const std::string* field : {&entry.hanyu_pinyin, &entry.xhc_pinyin}) {
    size_t start = 0;
    while (start < field->size()) {
      size_t end = field->find(' ', start);
      if (end == std::string::npos) end = field->size();
      std::string item = field->substr(start, end - start);
      size_t colon = item.find(':');
      if (colon != std::string::npos) {
        std::string list = item.substr(colon + 1);
        size_t p = 0;
        while (p < list.size()) {
          size_t comma = list.find(',', p);
          if (comma == std::string::npos) comma = list.size();
          add(list.substr(p, comma - p));
          p = comma + 1;
        }
      }
      start = end + 1;
    }
  }
  std::string joined;
  for (const std::string& reading : readings) {
    if (!joined.empty()) joined += "，";
    joined += reading;
  }
  return joined;
}

std::string FullInitial(const std::string& plain) {
  // zh, ch and sh are tested first, so "zhang" gives "zh", not "z"; any other syllable starting
  // with a listed consonant gives that letter ("ng" gives "n"), while y, w and vowels give "".
  if (plain.size() >= 2 && plain[1] == 'h' && (plain[0] == 'z' || plain[0] == 'c' || plain[0] == 's')) {
    return plain.substr(0, 2);
  }
  static const std::string kInitials = "bpmfdtnlgkhjqxrzcs";
  if (plain.size() >= 2 && kInitials.find(plain[0]) != std::string::npos) return plain.substr(0, 1);
  // "m", "n", "ng", "hm", "hng": syllabic nasals count as the consonant they start with.
  if (!plain.empty() && kInitials.find(plain[0]) != std::string::npos) return plain.substr(0, 1);
  return "";
}

PinyinColumns PinyinColumnsOf(const std::string& marked_reading) {
  PinyinColumns columns;
  int tone = 0;
  columns.plain = StripTones(marked_reading, &tone);
  if (columns.plain.empty()) return PinyinColumns();
  // Tracing "zhāng": 拼音1 is "zhang"; 拼音2 is the input if it is GBK text, else "zhang1"; 声母 is "z"
  // and 韵母 "ang". "yáng" gives an empty 声母 and 韵母 "iang".
  columns.marked = IsGbkText(marked_reading) ? marked_reading : columns.plain + std::to_string(tone);
  std::string initial = FullInitial(columns.plain);
  columns.initial = initial.substr(0, 1);
  columns.final = initial.empty() ? ZeroInitialFinal(columns.plain) : columns.plain.substr(initial.size());
  return columns;
}

}  // namespace namedata
