// Rows of MK_CNWord: one per hanzi that GBK can encode and Unihan describes,
// in GBK code order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "chinese_convert.h"
#include "database_writer.h"
#include "unihan.h"

namespace namedata {

struct CharacterSources {
  const UnihanTable* unihan = nullptr;
  const ChineseConverter* converter = nullptr;
  // Our corrections of the traditional form: character -> the form it keeps
  // in names (于 -> 于, where OpenCC writes 於).
  std::map<std::string, std::string> traditional_corrections;
  // Kangxi radical number ("167", or "167'" for the simplified form) -> radical character.
  std::map<std::string, std::string> radical_characters;
  // Full 五笔 code by character; may be empty.
  std::map<std::string, std::string> wubi_codes;
  // node_modules/cnchar-data/explanation: word definitions, one file per character.
  std::string explanation_dir;
};

// Reads CJKRadicals.txt of unicode-data into `radicals`. False on failure.
bool ReadRadicalCharacters(const std::string& path, std::map<std::string, std::string>* radicals,
                           std::string* error);

// Reads the full 五笔 codes (table goucima) of an ibus-table database.
// False with a message when the file cannot be read.
bool ReadWubiCodes(const std::string& path, std::map<std::string, std::string>* codes, std::string* error);

// The rows of MK_CNWord, Id 1..n.
std::vector<Row> BuildCharacterRows(const CharacterSources& sources);

}  // namespace namedata
