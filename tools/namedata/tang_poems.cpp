/*
 * Turns a folder of numbered poem files into poem rows and poet rows. Each file is parsed as a
 * JSON array, and each poem's author, title and lines are trimmed and converted to simplified
 * characters. Poems that pass the GBK check are appended in file order, then in their order within
 * the file. A map keyed by author counts each poet's kept poems and remembers the index of the
 * first one. After every file is read, the poets are sorted by those two values into the second
 * list.
 */
#include "tang_poems.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "text.h"

namespace namedata {
namespace {

bool IsClauseEnd(char32_t cp) {
  return cp == U'，' || cp == U'。' || cp == U'？' || cp == U'！' || cp == U'；';
}

bool IsHanzi(char32_t cp) { return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF); }

}  // namespace

// A clause starts at the beginning of the text and after each clause end, and only the first Hanzi
// after that point is taken. A non-Hanzi character such as a quotation mark does not end the
// search, so "白日依山尽，黄河入海流。" yields "白黄".
std::string ClauseHeads(const std::string& text) {
  std::u32string heads;
  bool at_start = true;
  for (char32_t cp : DecodeUtf8(text)) {
    if (IsClauseEnd(cp)) {
      at_start = true;
    } else if (at_start && IsHanzi(cp)) {
      heads.push_back(cp);
      at_start = false;
    }
  }
  return EncodeUtf8(heads);
}

bool BuildPoemTables(const std::string& quantangshi_dir, const ChineseConverter& converter,
                     PoemTables* tables, std::string* error) {
  std::vector<std::pair<long, std::string>> files;
  std::error_code ec;
  // Because `ec` is passed, an unreadable folder yields no entries instead of throwing, and is
  // then reported as holding no poem files.
  for (const auto& item : std::filesystem::directory_iterator(quantangshi_dir, ec)) {
    std::string name = item.path().filename().string();
    const std::string prefix = "poet.tang.";
    // The size test keeps at least one character between the prefix and the ".json" suffix.
    if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() + 5 &&
        name.compare(name.size() - 5, 5, ".json") == 0) {
      // atol reads the leading digits after the prefix, so poet.tang.3000.json sorts by 3000 and
      // not by its text, which would put it before poet.tang.400.json.
      files.emplace_back(std::atol(name.c_str() + prefix.size()), item.path().string());
    }
  }
  if (files.empty()) {
    *error = "no poet.tang.*.json in " + quantangshi_dir;
    return false;
  }
  std::sort(files.begin(), files.end());

  struct PoetCount {
    int count = 0;
    size_t first = 0;
  };
  std::map<std::string, PoetCount> poets;
  for (const auto& [index, path] : files) {
    std::ifstream in(path, std::ios::binary);
    // Parsing without exceptions turns a malformed or unreadable file into a discarded value,
    // which then fails the array test.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) {
      *error = "cannot parse " + path;
      return false;
    }
    for (const auto& poem : json) {
      std::string author = Trim(poem.value("author", ""));
      std::string title = Trim(poem.value("title", ""));
      std::string text;
      if (poem.contains("paragraphs") && poem["paragraphs"].is_array()) {
        for (const auto& line : poem["paragraphs"]) {
          // Lines are joined with no separator, and entries of paragraphs that are not strings are
          // skipped.
          if (line.is_string()) text += Trim(line.get<std::string>());
        }
      }
      // Conversion comes before the checks, so the GBK test and the stored texts both see the
      // simplified form.
      author = converter.ToSimplified(author);
      title = converter.ToSimplified(title);
      text = converter.ToSimplified(text);
      if (author.empty() || title.empty() || text.empty() || !IsGbkText(author) || !IsGbkText(title) ||
          !IsGbkText(text)) {
        ++tables->skipped;
        continue;
      }
      Row row;
      // The id is the 1-based position among kept poems, so skipped poems leave no gaps.
      row.push_back(Cell::Int(static_cast<int64_t>(tables->poems.size() + 1)));
      row.push_back(Cell::Text(title));
      row.push_back(Cell::Text(author));
      row.push_back(Cell::Text(text));
      row.push_back(Cell::Text(ClauseHeads(text)));
      // The length counts code points, not UTF-8 bytes.
      row.push_back(Cell::Int(static_cast<int64_t>(DecodeUtf8(text).size())));
      PoetCount& count = poets[author];
      // `first` is set only when the count goes from 0 to 1, to the 0-based index that this poet's
      // first kept poem is about to receive.
      if (count.count++ == 0) count.first = tables->poems.size();
      tables->poems.push_back(std::move(row));
    }
  }

  // The sort alone decides the final order, because no two poets share a first-poem index.
  std::vector<std::pair<std::string, PoetCount>> ranked(poets.begin(), poets.end());
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.second.count != b.second.count ? a.second.count > b.second.count : a.second.first < b.second.first;
  });
  for (size_t i = 0; i < ranked.size(); ++i) {
    Row row;
    row.push_back(Cell::Int(static_cast<int64_t>(i + 1)));
    row.push_back(Cell::Text(ranked[i].first));
    // For example, a poet with 12 kept poems ranked third gives 3, the name, "12" as text, and 3.
    row.push_back(Cell::Text(std::to_string(ranked[i].second.count)));
    row.push_back(Cell::Int(static_cast<int64_t>(i + 1)));
    tables->poets.push_back(std::move(row));
  }
  return true;
}

}  // namespace namedata
