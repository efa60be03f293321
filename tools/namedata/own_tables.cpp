/*
 * Checks the hand-written TSV tables and turns them into database rows. Each builder finds its
 * named columns with Columns and stops the whole table at the first broken record, writing the
 * reason into the shared error string. Each builder clears its output vector first, so after a
 * false return the vector holds only the rows built so far. Cells are laid out in the column order
 * of the matching database table, with the Id first. BuildEnglishNameRows also needs the sets that
 * ReadEnglishNameLists filled before it.
 */
#include "own_tables.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "text.h"

namespace namedata {
namespace {

// The columns of `table` named in `names`, in that order; false when one is missing.
bool Columns(const TsvTable& table, const std::vector<std::string>& names, std::vector<int>* indexes,
             std::string* error) {
  // Cleared first so that indexes[i] always belongs to names[i]; the first missing column stops
  // the search, e.g. a table without 繁体 gives "path: no column 繁体".
  indexes->clear();
  for (const std::string& name : names) {
    int index = TsvColumn(table, name);
    if (index < 0) {
      *error = table.path + ": no column " + name;
      return false;
    }
    indexes->push_back(index);
  }
  return true;
}

// `row` is the 0-based record index and is reported 1-based; a text of only whitespace counts as
// empty, and a text that fails IsGbkText also stops the table.
bool CheckText(const TsvTable& table, size_t row, const std::string& column, const std::string& text,
               std::string* error) {
  if (Trim(text).empty()) {
    *error = table.path + ": record " + std::to_string(row + 1) + ": " + column + " is empty";
    return false;
  }
  if (!IsGbkText(text)) {
    *error = table.path + ": record " + std::to_string(row + 1) + ": " + column + " is not GBK text";
    return false;
  }
  return true;
}

// The 5 × 5 × 5 = 125 three-element strings built from these, such as 金木水, form the set of valid
// configurations.
const char* const kElements[] = {"金", "木", "水", "火", "土"};

}  // namespace

bool IsLuckWord(const std::string& word) {
  // Exact match only: a luck word with a surrounding space, or any other word, fails.
  return word == "大吉" || word == "吉" || word == "中" || word == "凶" || word == "大凶";
}

bool BuildNumberRows(const TsvTable& table, std::vector<Row>* rows, std::string* error) {
  // Column order of the table: 数, 吉凶, then the texts in the order of the
  // database columns 2..9 with 健康 and 含义 placed as explained in the header.
  const std::vector<std::string> names = {"数", "吉凶", "名称", "概述", "释义", "基业",
                                          "家庭", "含义", "健康", "数理暗示"};
  std::vector<int> cols;
  if (!Columns(table, names, &cols, error)) return false;
  if (table.rows.size() != 81) {
    *error = table.path + ": " + std::to_string(table.rows.size()) + " records, expected 81";
    return false;
  }
  rows->clear();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto& fields = table.rows[r];
    int number = std::atoi(fields[cols[0]].c_str());
    // With exactly 81 records and record r holding the number r + 1, the table must run 1..81 in
    // order with no gap or repeat; a number that atoi cannot read gives 0 and fails at its record.
    if (number != static_cast<int>(r + 1)) {
      *error = table.path + ": record " + std::to_string(r + 1) + " has the number " + fields[cols[0]];
      return false;
    }
    if (!IsLuckWord(fields[cols[1]])) {
      *error = table.path + ": number " + std::to_string(number) + ": luck word " + fields[cols[1]];
      return false;
    }
    // The number is the Id. The texts follow in names order, so the TSV's 含义 lands in the database
    // column named 健康 and its 健康 in the column named 含义.
    Row row{Cell::Int(number), Cell::Text(fields[cols[1]])};
    for (size_t c = 2; c < names.size(); ++c) {
      if (!CheckText(table, r, names[c], fields[cols[c]], error)) return false;
      row.push_back(Cell::Text(fields[cols[c]]));
    }
    rows->push_back(std::move(row));
  }
  return true;
}

bool BuildThreeTalentRows(const TsvTable& table, std::vector<Row>* rows, std::string* error) {
  const std::vector<std::string> names = {
      "三才", "吉凶", "解释一", "解释二", "总论", "性格", "意志", "事业", "家庭", "婚姻",
      "子女", "社交", "精神", "财运", "健康", "老运", "对基础运的影响", "对成功运的影响",
      "对人际关系的影响", "对性格的影响"};
  std::vector<int> cols;
  if (!Columns(table, names, &cols, error)) return false;
  std::set<std::string> expected;
  for (const char* a : kElements)
    for (const char* b : kElements)
      for (const char* c : kElements) expected.insert(std::string(a) + b + c);
  std::set<std::string> seen;
  rows->clear();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto& fields = table.rows[r];
    const std::string& config = fields[cols[0]];
    // A configuration outside the 125, or one already seen, fails at once. Every accepted one is
    // therefore new and valid, and the count check after the loop proves that all 125 are present.
    if (!expected.count(config) || !seen.insert(config).second) {
      *error = table.path + ": configuration " + config + " is unknown or repeated";
      return false;
    }
    if (!IsLuckWord(fields[cols[1]])) {
      *error = table.path + ": " + config + ": luck word " + fields[cols[1]];
      return false;
    }
    // The Id follows the record's place in the table, not the configuration; Id, configuration,
    // luck word and 18 texts make the 21 cells of MK_三才配置.
    Row row{Cell::Int(static_cast<int64_t>(r + 1)), Cell::Text(config), Cell::Text(fields[cols[1]])};
    for (size_t c = 2; c < names.size(); ++c) {
      if (!CheckText(table, r, names[c], fields[cols[c]], error)) return false;
      row.push_back(Cell::Text(fields[cols[c]]));
    }
    rows->push_back(std::move(row));
  }
  if (seen.size() != expected.size()) {
    *error = table.path + ": " + std::to_string(seen.size()) + " configurations, expected 125";
    return false;
  }
  return true;
}

bool BuildFamilyNameRows(const TsvTable& table, std::vector<Row>* rows, std::string* error) {
  const std::vector<std::string> names = {"姓", "姓氏起源", "聚集地", "历史名人"};
  std::vector<int> cols;
  if (!Columns(table, names, &cols, error)) return false;
  std::set<std::string> seen;
  rows->clear();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto& fields = table.rows[r];
    if (!seen.insert(fields[cols[0]]).second) {
      *error = table.path + ": family name " + fields[cols[0]] + " repeated";
      return false;
    }
    // Because c starts at 0, the family name itself must also pass CheckText; each row is the Id
    // followed by the four texts.
    Row row{Cell::Int(static_cast<int64_t>(r + 1))};
    for (size_t c = 0; c < names.size(); ++c) {
      if (!CheckText(table, r, names[c], fields[cols[c]], error)) return false;
      row.push_back(Cell::Text(fields[cols[c]]));
    }
    rows->push_back(std::move(row));
  }
  return true;
}

bool ReadEnglishNameLists(const std::string& male_json, const std::string& female_json,
                          EnglishNameLists* lists, std::string* error) {
  // Each pair adds one file's names to one set; the sets are not cleared, so names already in them
  // stay.
  for (auto [path, set] : {std::pair{male_json, &lists->masculine}, std::pair{female_json, &lists->feminine}}) {
    std::ifstream in(path, std::ios::binary);
    // With exceptions turned off, a missing or malformed file parses to a non-array value and is
    // reported as unparsable; entries that are not strings are skipped.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) {
      *error = "cannot parse " + path;
      return false;
    }
    for (const auto& name : json) {
      if (name.is_string()) set->insert(name.get<std::string>());
    }
  }
  return true;
}

bool BuildEnglishNameRows(const TsvTable& table, const EnglishNameLists& lists, std::vector<Row>* rows,
                          std::string* error) {
  const std::vector<std::string> names = {"Name", "Cnword", "Mean"};
  std::vector<int> cols;
  if (!Columns(table, names, &cols, error)) return false;
  // The records are sorted on a copy by the bytes of Name, so the Ids follow name order whatever
  // the order of the TSV.
  std::vector<std::vector<std::string>> records = table.rows;
  std::sort(records.begin(), records.end(),
            [&](const auto& a, const auto& b) { return a[cols[0]] < b[cols[0]]; });
  rows->clear();
  std::set<std::string> seen;
  for (size_t r = 0; r < records.size(); ++r) {
    const std::string& name = records[r][cols[0]];
    bool masculine = lists.masculine.count(name) > 0;
    bool feminine = lists.feminine.count(name) > 0;
    if (!masculine && !feminine) {
      *error = table.path + ": the names package does not list " + name;
      return false;
    }
    if (!seen.insert(name).second) {
      *error = table.path + ": " + name + " repeated";
      return false;
    }
    for (size_t c = 1; c < names.size(); ++c) {
      if (!CheckText(table, r, names[c], records[r][cols[c]], error)) return false;
    }
    std::string lower;
    // Only ASCII A–Z is lowered. EIndex is the first lower-case byte, and EIndex2 is the prefix
    // ch, sh or th, else empty: "Charles" gives c and ch, "Anna" gives a and "".
    for (char ch : name) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    std::string prefix = lower.substr(0, 2);
    std::string index2 = (prefix == "ch" || prefix == "sh" || prefix == "th") ? prefix : "";
    int sex = masculine && feminine ? 3 : masculine ? 1 : 2;
    // NameLength holds the byte length as text ("Anna" gives "4"); Morphology and Languag stay
    // empty.
    rows->push_back(Row{Cell::Int(static_cast<int64_t>(r + 1)), Cell::Text(lower.substr(0, 1)),
                        Cell::Text(index2), Cell::Text(name), Cell::Text(std::to_string(name.size())),
                        Cell::Int(sex), Cell::Text(records[r][cols[1]]), Cell::Text(""), Cell::Text(""),
                        Cell::Text(records[r][cols[2]])});
  }
  return true;
}

bool ReadTraditionalCorrections(const TsvTable& table, std::map<std::string, std::string>* corrections,
                                std::string* error) {
  std::vector<int> cols;
  if (!Columns(table, {"字", "繁体"}, &cols, error)) return false;
  for (const auto& fields : table.rows) {
    // Both sides must decode to exactly one code point; a character listed twice keeps its last
    // form.
    if (DecodeUtf8(fields[cols[0]]).size() != 1 || DecodeUtf8(fields[cols[1]]).size() != 1) {
      *error = table.path + ": " + fields[cols[0]] + " is not one character and its form";
      return false;
    }
    (*corrections)[fields[cols[0]]] = fields[cols[1]];
  }
  return true;
}

}  // namespace namedata
