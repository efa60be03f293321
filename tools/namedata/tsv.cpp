/*
 * Reads a tab-separated file line by line into a TsvTable. A trailing CR is dropped, and blank and
 * "#" lines are skipped wherever they occur. The first remaining line becomes the header, and
 * every later line must split into exactly as many fields.
 */
#include "tsv.h"

#include <fstream>
#include <sstream>

namespace namedata {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    // Each tab ends a field, so n tabs give n+1 fields: "a\t\tb" gives "a", "" and "b".
    size_t tab = line.find('\t', start);
    if (tab == std::string::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

bool ReadTsv(const std::string& path, TsvTable* table, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  // The table is emptied first, so after a failed read it holds only the rows read before the
  // failure.
  table->header.clear();
  table->rows.clear();
  table->path = path;
  std::string line;
  // Every physical line is counted, comments and blanks included, so error messages point at the
  // real line of the file.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = SplitTabs(line);
    if (table->header.empty()) {
      table->header = fields;
      continue;
    }
    if (fields.size() != table->header.size()) {
      std::ostringstream message;
      message << path << ":" << number << ": " << fields.size() << " fields, expected "
              << table->header.size();
      *error = message.str();
      return false;
    }
    table->rows.push_back(std::move(fields));
  }
  // A file holding only blanks and comments has no header and fails.
  if (table->header.empty()) {
    *error = path + ": no header line";
    return false;
  }
  return true;
}

int TsvColumn(const TsvTable& table, const std::string& name) {
  for (size_t i = 0; i < table.header.size(); ++i) {
    // If the header repeats a name, the first column with that name wins.
    if (table.header[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace namedata
