// The tables written by us (tables/*.tsv), checked and turned into rows.
// Each builder returns false with a message when its table breaks a rule that
// the program relies on; the build then stops instead of writing bad data.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "database_writer.h"
#include "tsv.h"

namespace namedata {

// The only luck words the score weighs: 大吉, 吉, 中, 凶, 大凶.
bool IsLuckWord(const std::string& word);

// MK_八一灵动数 from eighty_one_numbers.tsv: exactly the numbers 1..81.
//
// The score page shows column 8 after its label "健康:" and column 7 after
// "含义:", so the health text is stored in column 8 and the meaning text in
// column 7 (the columns' names say the opposite).
bool BuildNumberRows(const TsvTable& table, std::vector<Row>* rows, std::string* error);

// MK_三才配置 from three_talents.tsv: all 125 configurations of 金木水火土.
bool BuildThreeTalentRows(const TsvTable& table, std::vector<Row>* rows, std::string* error);

// MK_百家姓 from family_names.tsv, in the table's order; no text empty, no
// family name twice.
bool BuildFamilyNameRows(const TsvTable& table, std::vector<Row>* rows, std::string* error);

// English given names as a names package lists them, by sex.
struct EnglishNameLists {
  std::set<std::string> masculine;
  std::set<std::string> feminine;
};

// Reads the two name lists (JSON arrays of names) of the @stdlib packages.
bool ReadEnglishNameLists(const std::string& male_json, const std::string& female_json,
                          EnglishNameLists* lists, std::string* error);

// MK_EName from english_names.tsv (Name, Cnword, Mean), sorted by name. Sex is
// 1 for a name the package lists only as masculine, 2 only as feminine, 3 as
// both; a name the package does not list is an error.
bool BuildEnglishNameRows(const TsvTable& table, const EnglishNameLists& lists, std::vector<Row>* rows,
                          std::string* error);

// traditional_corrections.tsv: character -> the traditional form it keeps.
bool ReadTraditionalCorrections(const TsvTable& table, std::map<std::string, std::string>* corrections,
                                std::string* error);

}  // namespace namedata
