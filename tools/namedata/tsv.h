// Tab-separated tables of our own (tables/*.tsv): UTF-8, one record a line,
// fields separated by one tab, no quoting. The first line that is neither
// empty nor a comment ("#" first) names the columns; records follow.
#pragma once

#include <string>
#include <vector>

namespace namedata {

struct TsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // each with header.size() fields
  std::string path;
};

// Reads `path`. False with a message when the file cannot be read or a record
// has another number of fields than the header.
bool ReadTsv(const std::string& path, TsvTable* table, std::string* error);

// The index of the named column; -1 when there is none.
int TsvColumn(const TsvTable& table, const std::string& name);

}  // namespace namedata
