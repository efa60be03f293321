/*
 * Collects Unihan data into one map keyed by code point. Each listed .bz2 file is decompressed
 * whole into memory and its lines are split at the first two tabs. Nine known fields are stored on
 * the character's entry, and any other field is ignored. Entries accumulate across files, and a
 * field seen twice keeps the later value. A second pass over UnicodeData.txt then records the
 * decomposition target of each compatibility ideograph that already has an entry.
 */
#include "unihan.h"

#include <bzlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace namedata {
namespace {

// The list is null-terminated, so ReadUnihan and callers of UnihanFileNames can walk it without a
// count.
const char* const kFiles[] = {"Unihan_IRGSources.txt.bz2", "Unihan_RadicalStrokeCounts.txt.bz2",
                              "Unihan_Readings.txt.bz2", "Unihan_DictionaryLikeData.txt.bz2",
                              nullptr};

// The whole decompressed content of a .bz2 file (one or more streams).
bool ReadBzip2(const std::string& path, std::string* content, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    *error = "cannot open " + path;
    return false;
  }
  std::string packed;
  // The buffer first holds chunks of the packed file as it is read, then serves as each
  // decompression's output window.
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) packed.append(buffer, n);
  std::fclose(file);

  content->clear();
  size_t offset = 0;
  // A file can hold several bzip2 streams in a row. Each pass decodes one stream, starting where
  // the previous one stopped.
  while (offset < packed.size()) {
    bz_stream stream = {};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) break;
    stream.next_in = packed.data() + offset;
    stream.avail_in = static_cast<unsigned>(packed.size() - offset);
    int status = BZ_OK;
    // BZ_OK means more output is pending. The loop ends on BZ_STREAM_END or an error code, and
    // each round appends whatever the output window received.
    while (status == BZ_OK) {
      stream.next_out = buffer;
      stream.avail_out = sizeof buffer;
      status = BZ2_bzDecompress(&stream);
      content->append(buffer, sizeof buffer - stream.avail_out);
    }
    // avail_in is what the stream left unread, so the next stream starts at that offset.
    offset = packed.size() - stream.avail_in;
    BZ2_bzDecompressEnd(&stream);
    if (status != BZ_STREAM_END) {
      *error = "cannot decompress " + path;
      return false;
    }
  }
  return true;
}

}  // namespace

const char* const* UnihanFileNames() { return kFiles; }

std::string FirstValue(const std::string& field) {
  size_t end = field.find(' ');
  return end == std::string::npos ? field : field.substr(0, end);
}

bool ReadUnihan(const std::string& unicode_dir, UnihanTable* table, std::string* error) {
  for (const char* const* name = kFiles; *name; ++name) {
    std::string content;
    if (!ReadBzip2(unicode_dir + "/" + *name, &content, error)) return false;
    size_t pos = 0;
    while (pos < content.size()) {
      size_t end = content.find('\n', pos);
      if (end == std::string::npos) end = content.size();
      std::string line = content.substr(pos, end - pos);
      pos = end + 1;
      // Comment lines, blank lines and anything not starting with "U+" are skipped.
      if (line.size() < 3 || line[0] != 'U' || line[1] != '+') continue;
      size_t tab1 = line.find('\t');
      size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
      if (tab2 == std::string::npos) continue;
      // The hex digits after "U+" give the code point, so "U+4E00" gives 0x4E00; strtoul stops at
      // the tab.
      char32_t cp = static_cast<char32_t>(std::strtoul(line.c_str() + 2, nullptr, 16));
      std::string field = line.substr(tab1 + 1, tab2 - tab1 - 1);
      std::string value = line.substr(tab2 + 1);
      if (!value.empty() && value.back() == '\r') value.pop_back();
      UnihanEntry* entry = nullptr;
      // The entry is created on first use only, so a line whose field is not in the list below
      // adds no empty entry for its character.
      auto slot = [&]() -> UnihanEntry& {
        if (!entry) entry = &(*table)[cp];
        return *entry;
      };
      if (field == "kTotalStrokes") slot().total_strokes = value;
      else if (field == "kRSUnicode") slot().rs_unicode = value;
      else if (field == "kRSKangXi") slot().rs_kangxi = value;
      else if (field == "kMandarin") slot().mandarin = value;
      else if (field == "kHanyuPinyin") slot().hanyu_pinyin = value;
      else if (field == "kXHC1983") slot().xhc_pinyin = value;
      else if (field == "kDefinition") slot().definition = value;
      else if (field == "kGradeLevel") slot().grade_level = std::atoi(value.c_str());
      else if (field == "kFrequency") slot().frequency = std::atoi(value.c_str());
    }
  }
  // UnicodeData.txt: "F92C;CJK COMPATIBILITY IDEOGRAPH-F92C;Lo;0;L;90CE;;;;N;;;;;".
  std::ifstream data(unicode_dir + "/UnicodeData.txt");
  if (!data) {
    *error = "cannot read " + unicode_dir + "/UnicodeData.txt";
    return false;
  }
  std::string line;
  while (std::getline(data, line)) {
    if (line.find("CJK COMPATIBILITY IDEOGRAPH") == std::string::npos) continue;
    size_t field = 0, start = 0;
    std::string decomposition;
    // Running the loop to i == size closes the last field. Field 5 is the decomposition, "90CE" in
    // the example above.
    for (size_t i = 0; i <= line.size(); ++i) {
      if (i == line.size() || line[i] == ';') {
        if (field == 5) decomposition = line.substr(start, i - start);
        ++field;
        start = i + 1;
      }
    }
    char32_t cp = static_cast<char32_t>(std::strtoul(line.c_str(), nullptr, 16));
    // An empty decomposition, or one not starting with hex digits, gives 0 and is not stored.
    char32_t target = static_cast<char32_t>(std::strtoul(decomposition.c_str(), nullptr, 16));
    auto entry = table->find(cp);
    // Only characters already read from the Unihan files get a canonical target.
    if (entry != table->end() && target != 0) entry->second.canonical = target;
  }
  return true;
}

}  // namespace namedata
