// Reading one character's row of the character dictionary (MK_CNWord).
#pragma once

#include <cstdint>
#include <string>

#include "store/sqlite_database.h"

// The MK_CNWord row whose 汉字 equals the character, looked up on
// construction (bound, so any text is safe) and released on destruction.
// Each accessor reads its column as the database converts it; without a row
// (also while the load has not copied the table) texts are "" and counts 0.
// A reader of several columns asks Whole after its reads and uses them only
// when true, else as no row: a read may give up (see SqliteDatabase) and
// leave the reads after it empty.
class CharacterRow {
 public:
  explicit CharacterRow(const std::string& character);
  ~CharacterRow();
  CharacterRow(const CharacterRow&) = delete;
  CharacterRow& operator=(const CharacterRow&) = delete;

  std::string Traditional() const;            // 繁体
  int32_t SimplifiedStrokes() const;          // 简体笔画数
  int32_t KangxiStrokes() const;              // 繁体笔画数
  std::string SimplifiedStrokesText() const;  // 简体笔画数 as text ("" when empty)
  std::string KangxiStrokesText() const;      // 繁体笔画数 as text ("" when empty)
  std::string Pinyin() const;                 // 拼音1
  std::string TonedPinyin() const;            // 拼音2
  std::string Shengmu() const;                // 声母
  std::string Radical() const;                // 部首
  std::string Element() const;                // 五行属性
  std::string BasicExplanation() const;       // 基本解释
  std::string DetailedExplanation() const;    // 详细解释

  // True when the row was found and no read of it so far gave up.
  bool Whole() const;

 private:
  std::string Text(int column) const;
  int32_t Int(int column) const;

  Statement stmt_;
};
