// A small name database for the engine tests: NameDatabase opened as an
// unencrypted in-memory database with the four tables the scoring reads, in
// the column order of the real tables (readers use select * positions), and
// a scratch program directory with a data/ folder for the pages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/run_state.h"

class NameDbTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One MK_CNWord row (16 columns); the unnamed columns stay empty.
  void AddWord(const std::string& character, int32_t simplified, int32_t kangxi, const std::string& element,
               const std::string& pinyin = "", const std::string& traditional = "");
  // One MK_八一灵动数 row; `texts` are columns 2..9 (missing ones "").
  void AddNumber(int32_t id, const std::string& luck, const std::vector<std::string>& texts = {});
  // One MK_三才配置 row; `texts` are columns 3..20 (missing ones "").
  void AddTalents(const std::string& talents, const std::string& luck, const std::vector<std::string>& texts = {});
  // MK_八一灵动数 rows first..last with the same luck word.
  void AddNumbers(int32_t first, int32_t last, const std::string& luck);
  // The 125 configurations of three elements, in the order of the digits
  // 0, 2, 4, 6, 8 (水 木 火 土 金) for each grid.
  static std::vector<std::string> AllThreeTalents();
  // All 125 three-talent configurations with the same luck word.
  void AddAllTalents(const std::string& luck);
  // Replaces CharacterTable with `records`, in order.
  static void SetTable(const std::vector<CharacterInfo>& records);

  // The scratch program directory (with data/ inside).
  std::string programDir_;

 private:
  void Insert(const std::string& table, const std::vector<std::string>& row);
};

// The whole content of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::string& path);
