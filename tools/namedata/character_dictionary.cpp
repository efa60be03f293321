/*
 * Builds one dictionary row per character. BuildCharacterRows takes every Unihan entry that has a
 * stroke count and a multi-byte GBK code, sorts them by that code and fills sixteen columns from
 * the sources bundle: converted forms and their corrections, radical characters, 五笔 codes and
 * per-character word files. Words are read from a JSON file named after the character, filtered to
 * short GBK words containing it, and ranked by how rare their characters are. The same ranked list
 * feeds both the short and the long explanation. The two Read functions fill the maps of
 * CharacterSources before the rows are built.
 */
#include "character_dictionary.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "five_elements.h"
#include "kangxi_strokes.h"
#include "pinyin.h"
#include "text.h"

namespace namedata {
namespace {

// The GBK code of one character as one number (0xD5C5 for 张); 0 when none.
int GbkCode(char32_t cp) {
  // The bytes are combined big-endian, each new byte shifting the earlier ones up by 8 bits. A
  // one-byte result stays below 0x100, which BuildCharacterRows uses to drop it, and an empty
  // result gives 0.
  std::string bytes = GbkBytes(cp);
  int code = 0;
  for (unsigned char b : bytes) code = code * 256 + b;
  return code;
}

// How rare a character is, 1 (taught in the first school year) to 20
// (neither taught at school nor among the frequent characters): words made of
// common characters are the plainest examples of use.
int Rarity(char32_t cp, const UnihanTable& unihan) {
  auto found = unihan.find(cp);
  if (found == unihan.end()) return 20;
  // Grade levels come first. Frequencies are shifted by 6, so frequency 3 gives 9.
  if (found->second.grade_level > 0) return found->second.grade_level;
  if (found->second.frequency > 0) return 6 + found->second.frequency;
  // The lead byte is the high byte of the two-byte code.
  int lead = GbkCode(cp) >> 8;
  return lead >= 0xB0 && lead <= 0xD7 ? 12 : 20;  // GB2312 level 1 holds the common rest
}

// A word that uses a character, with a short definition.
struct Word {
  std::string text;
  std::string definition;
  // The rank is the sum of the characters' rarities times ten, plus the word's length in
  // characters.
  int rank;  // common characters first, then shorter words
};

// The first one or two senses of a definition, on one line, at most 60 characters.
std::string CleanDefinition(const std::string& raw) {
  std::vector<std::string> senses;
  size_t start = 0;
  // At most two non-blank senses are taken. Blank lines do not count toward the two, and
  // everything after the second sense is ignored.
  while (start < raw.size() && senses.size() < 2) {
    size_t end = raw.find('\n', start);
    if (end == std::string::npos) end = raw.size();
    std::string sense = Trim(raw.substr(start, end - start));
    size_t digits = 0;  // a leading sense number "1." or "①"
    while (digits < sense.size() && sense[digits] >= '0' && sense[digits] <= '9') ++digits;
    // "12.走" becomes "走". A number with nothing after it, such as "3", is left alone because the
    // check needs a character after the digits.
    if (digits > 0 && digits < sense.size() && sense[digits] == '.') sense = sense.substr(digits + 1);
    std::u32string cps = DecodeUtf8(sense);
    // This drops a leading circled number from ① through ⑳.
    if (!cps.empty() && cps[0] >= 0x2460 && cps[0] <= 0x2473) sense = EncodeUtf8(cps.substr(1));
    sense = Trim(sense);
    // Repeated closing marks all go, so "好。；" becomes "好".
    while (!sense.empty()) {  // a closing "。", "；" or ";" goes: the senses are joined below
      std::u32string tail = DecodeUtf8(sense);
      char32_t last = tail.back();
      if (last != U'。' && last != U'；' && last != U';') break;
      tail.pop_back();
      sense = EncodeUtf8(tail);
    }
    if (!sense.empty()) senses.push_back(sense);
    start = end + 1;
  }
  std::string joined;
  for (const std::string& sense : senses) joined += (joined.empty() ? "" : "；") + sense;
  if (joined.empty()) return joined;
  // A joined text of 61 characters keeps its first 58 and gains "……", giving 60. A text of 60
  // characters or fewer gains "。" instead.
  if (DecodeUtf8(joined).size() > 60) return TruncateCharacters(joined, 58) + "……";
  return joined + "。";
}

std::vector<Word> WordsOf(const std::string& explanation_dir, const std::string& character,
                          const UnihanTable& unihan) {
  std::vector<Word> words;
  // The word file is named after the character itself. A missing file yields no words.
  std::ifstream in(explanation_dir + "/" + character + ".json", std::ios::binary);
  if (!in) return words;
  // Parsing without exceptions turns malformed JSON into a discarded value. That value is not an
  // object, so it gives no words.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) return words;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!it.value().is_string()) continue;
    const std::string& text = it.key();
    std::u32string cps = DecodeUtf8(text);
    // Only words of two to four characters that GBK can encode are kept.
    if (cps.size() < 2 || cps.size() > 4 || !IsGbkText(text)) continue;
    // A byte search is enough here because UTF-8 never matches one character inside another.
    if (text.find(character) == std::string::npos) continue;
    std::string definition = CleanDefinition(KeepGbk(it.value().get<std::string>()));
    if (definition.empty()) continue;
    int rarity = 0;
    for (char32_t cp : cps) rarity += Rarity(cp, unihan);
    // Rarities sum to at most 80, so length only separates equal sums. For example, rarities 1 and
    // 7 give rank 82, while 1+1+1 gives 33 and sorts first.
    words.push_back({text, EscapeHtml(definition), rarity * 10 + static_cast<int>(cps.size())});
  }
  // Ties in rank fall back to the text's byte order, which keeps the result deterministic.
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.text < b.text;
  });
  return words;
}

// The one GBK character that OpenCC makes of `character`, else `character`.
std::string ConvertedOrSame(const std::string& converted, const std::string& character) {
  // A result that is not exactly one code point, including an empty one, falls back to the
  // character itself.
  return DecodeUtf8(converted).size() == 1 ? converted : character;
}

// Radical number and simplified mark of a character's kRSUnicode.
std::string RadicalKey(const UnihanEntry& entry, int* radical) {
  int residual = 0;
  bool simplified = false;
  *radical = 0;
  // A kRSUnicode that fails to parse leaves radical at 0 and gives an empty key. Neither matches a
  // radical entry.
  if (!ParseRadicalStroke(entry.rs_unicode, radical, &residual, &simplified)) return "";
  // For example, radical 167 in its simplified form gives "167'".
  return std::to_string(*radical) + (simplified ? "'" : "");
}

std::string BasicExplanation(const std::string& readings, const std::string& simplified,
                             const std::string& traditional, const std::string& character,
                             const std::string& radical, int strokes, const std::string& definition,
                             const std::vector<Word>& words) {
  std::string text = "读音：" + (readings.empty() ? std::string("（未详）") : readings);
  // The traditional and simplified lines appear only when they differ from the character.
  if (traditional != character) text += "<br>繁体：" + traditional;
  if (simplified != character) text += "<br>简体：" + simplified;
  text += "<br>部首：" + (radical.empty() ? std::string("（未详）") : radical) +
          "，总笔画：" + std::to_string(strokes);
  // The definition is cut to 300 characters after non-GBK characters are dropped. It is then
  // escaped, because the text is HTML joined with <br>.
  if (!definition.empty()) text += "<br>英文释义：" + EscapeHtml(TruncateCharacters(KeepGbk(definition), 300));
  if (!words.empty()) {
    text += "<br>常用词语：";
    // Only the eight best-ranked words are listed, separated by 、.
    for (size_t i = 0; i < words.size() && i < 8; ++i) text += (i ? "、" : "") + words[i].text;
  }
  return text;
}

std::string DetailedExplanation(const std::string& character, const std::vector<Word>& words) {
  if (words.empty()) return "本字典未收录用“" + character + "”组成的词语。";
  std::string text;
  size_t length = 0;
  for (const Word& word : words) {
    std::string entry = "【" + word.text + "】" + word.definition;
    // The extra 4 covers the "<br>" separator. The first entry is always kept, even when it alone
    // is over 650. Entries of 200 characters give running lengths 204, 408 and 612, and a fourth
    // entry would reach 816, so only three are kept.
    size_t entry_length = DecodeUtf8(entry).size() + 4;
    if (!text.empty() && length + entry_length > 650) break;
    text += (text.empty() ? "" : "<br>") + entry;
    length += entry_length;
  }
  return text;
}

}  // namespace

bool ReadRadicalCharacters(const std::string& path, std::map<std::string, std::string>* radicals,
                           std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // "167'; 2EC5; 9485": number, radical sign, unified ideograph.
    size_t first = line.find(';');
    // Lines with fewer than two semicolons are skipped.
    size_t second = first == std::string::npos ? first : line.find(';', first + 1);
    if (second == std::string::npos) continue;
    std::string number = Trim(line.substr(0, first));
    std::string unified = Trim(line.substr(second + 1));
    // Text that is not hex gives 0 and is skipped. Only characters that GBK can encode are stored,
    // and a later line with the same number replaces an earlier one.
    char32_t cp = static_cast<char32_t>(std::strtoul(unified.c_str(), nullptr, 16));
    if (cp != 0 && IsGbkCharacter(cp)) (*radicals)[number] = EncodeUtf8(cp);
  }
  // A file with no usable line counts as a failure.
  return !radicals->empty();
}

bool ReadWubiCodes(const std::string& path, std::map<std::string, std::string>* codes, std::string* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed here.
    // Closing a null handle does nothing.
    sqlite3_close(db);
    *error = "cannot open " + path;
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  // If prepare fails, the loop never runs and finalize gets a null statement, which it ignores.
  bool ok = sqlite3_prepare_v2(db, "select zi, goucima from goucima", -1, &stmt, nullptr) == SQLITE_OK;
  while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
    const char* zi = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const char* code = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // Only keys of exactly one character are stored, and a later row replaces an earlier one.
    if (zi && code && DecodeUtf8(zi).size() == 1) (*codes)[zi] = code;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  if (!ok) *error = "cannot read the 五笔 codes of " + path;
  return ok;
}

std::vector<Row> BuildCharacterRows(const CharacterSources& sources) {
  const UnihanTable& unihan = *sources.unihan;
  std::vector<std::pair<int, char32_t>> characters;  // by GBK code
  for (const auto& [cp, entry] : unihan) {
    if (entry.total_strokes.empty()) continue;
    int code = GbkCode(cp);
    // A code of 0xFF or below is either 0 (GBK cannot encode the character) or a single byte, and
    // is left out.
    if (code > 0xFF) characters.emplace_back(code, cp);
  }
  // Pairs sort by GBK code first, which fixes the row order and therefore the Ids.
  std::sort(characters.begin(), characters.end());

  std::vector<Row> rows;
  rows.reserve(characters.size());
  for (const auto& [code, cp] : characters) {
    const UnihanEntry& entry = unihan.at(cp);
    std::string character = EncodeUtf8(cp);

    std::string simplified = ConvertedOrSame(sources.converter->ToSimplified(character), character);
    std::string true_traditional = ConvertedOrSame(sources.converter->ToTraditional(character), character);
    auto correction = sources.traditional_corrections.find(character);
    // A configured correction overrides OpenCC's traditional form.
    if (correction != sources.traditional_corrections.end()) true_traditional = correction->second;
    // The column shows the traditional form only where GBK can write it; the
    // stroke count is always taken on the true traditional form.
    std::string traditional = IsGbkText(true_traditional) ? true_traditional : character;
    // The Kangxi count is taken on the first code point of the true traditional form. A count of 0
    // falls back to Unihan's total strokes.
    int kangxi = KangxiStrokeCount(DecodeUtf8(true_traditional)[0], unihan);
    int strokes = FirstTotalStrokes(entry.total_strokes);
    if (kangxi == 0) kangxi = strokes;

    // Reading: the character's own, else that of its other form.
    std::string reading = FirstReading(entry);
    std::string readings = AllReadings(entry);
    std::string canonical = entry.canonical ? EncodeUtf8(entry.canonical) : character;
    std::string definition = entry.definition;
    // The definition and stroke count are borrowed from the canonical form only when that form is
    // in the table.
    if (entry.canonical && unihan.count(entry.canonical)) {
      if (definition.empty()) definition = unihan.at(entry.canonical).definition;
      if (strokes == 0) strokes = FirstTotalStrokes(unihan.at(entry.canonical).total_strokes);
    }
    // The canonical, simplified and traditional forms are tried in that order, stopping at the
    // first that gives a reading.
    for (const std::string& other : {canonical, simplified, true_traditional}) {
      if (!reading.empty()) break;
      auto found = unihan.find(DecodeUtf8(other)[0]);
      if (found != unihan.end()) {
        reading = FirstReading(found->second);
        readings = AllReadings(found->second);
      }
    }
    PinyinColumns pinyin = PinyinColumnsOf(reading);
    // The readings are shown only if GBK can write all of them. Otherwise the marked pinyin of the
    // single reading is shown.
    std::string shown_readings = IsGbkText(readings) ? readings : pinyin.marked;

    int radical = 0;
    std::string radical_key = RadicalKey(entry, &radical);
    std::string radical_character;
    // The simplified key "167'" is tried first. Without a character of its own it falls back to
    // the plain "167".
    auto radical_found = sources.radical_characters.find(radical_key);
    if (radical_found == sources.radical_characters.end()) {
      radical_found = sources.radical_characters.find(std::to_string(radical));
    }
    if (radical_found != sources.radical_characters.end()) radical_character = radical_found->second;

    std::string element = ElementOf(radical, pinyin.plain);
    std::string wubi;
    auto wubi_found = sources.wubi_codes.find(character);
    if (wubi_found != sources.wubi_codes.end()) wubi = wubi_found->second;

    std::vector<Word> words = WordsOf(sources.explanation_dir, character, unihan);
    // If the character's own file has no words, the word file of its simplified form is used.
    if (words.empty() && simplified != character) words = WordsOf(sources.explanation_dir, simplified, unihan);

    Row row;
    // Ids run 1..n in GBK code order.
    row.push_back(Cell::Int(static_cast<int64_t>(rows.size() + 1)));
    row.push_back(Cell::Int(code));
    row.push_back(Cell::Text(character));
    row.push_back(Cell::Text(simplified));
    row.push_back(Cell::Text(traditional));
    row.push_back(Cell::Int(strokes));
    row.push_back(Cell::Int(kangxi));
    row.push_back(Cell::Text(pinyin.plain));
    row.push_back(Cell::Text(pinyin.marked));
    row.push_back(Cell::Text(pinyin.initial));
    row.push_back(Cell::Text(pinyin.final));
    row.push_back(Cell::Text(radical_character));
    row.push_back(Cell::Text(element));
    row.push_back(Cell::Text(wubi));
    // The explanation shows the traditional form only as GBK can write it.
    row.push_back(Cell::Text(BasicExplanation(shown_readings, simplified, traditional, character,
                                              radical_character, strokes, definition, words)));
    row.push_back(Cell::Text(DetailedExplanation(character, words)));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace namedata
