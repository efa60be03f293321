// The fixed schema of the name database: its nine MK_ tables with their
// columns in order, and the lookup indexes of the in-memory copy. Readers
// select whole rows and read columns by 0-based position, so the column
// order is part of the interface. The program's load, the data builder and
// the test fixtures all create their tables from these definitions.
#pragma once

#include <string>
#include <vector>

#include "store/schema_statements.h"

struct NameTable {
  std::string name;  // GBK, e.g. "MK_CNWord"
  std::vector<ColumnDef> columns;
};

// The nine tables in the order of creation and copy: MK_CNWord, MK_三才配置,
// MK_八一灵动数, MK_EName, MK_Poet, MK_全唐诗, MK_育儿百科, MK_算命风水,
// MK_百家姓. Every column is Integer(10) or VarChar(n), without attributes or
// default.
const std::vector<NameTable>& NameDatabaseTables();

// The table of that name, or null when there is none.
const NameTable* FindNameTable(const std::string& name);

// The 0-based positions, in NameDatabaseTables' order, of the columns that the
// program reads by position from a whole-row select.
namespace cnword_columns {  // MK_CNWord
constexpr int kTraditional = 4;           // 繁体
constexpr int kSimplifiedStrokes = 5;     // 简体笔画数
constexpr int kKangxiStrokes = 6;         // 繁体笔画数
constexpr int kPinyin = 7;                // 拼音1
constexpr int kTonedPinyin = 8;           // 拼音2
constexpr int kShengmu = 9;               // 声母
constexpr int kRadical = 11;              // 部首
constexpr int kElement = 12;              // 五行属性
constexpr int kBasicExplanation = 14;     // 基本解释
constexpr int kDetailedExplanation = 15;  // 详细解释
}  // namespace cnword_columns

namespace number_columns {  // MK_八一灵动数
constexpr int kId = 0;
constexpr int kLuck = 1;  // 吉凶
}  // namespace number_columns

namespace three_talents_columns {  // MK_三才配置
constexpr int kTalents = 1;  // 三才
constexpr int kLuck = 2;  // 吉凶
}  // namespace three_talents_columns

struct NameIndex {
  std::string name;
  std::string table;
  std::string column;
};

// The lookup indexes of the in-memory copy, in the order of creation:
// NewIndex1 on MK_CNWord(汉字), NewIndex2 on MK_八一灵动数(Id), NewIndex3 on
// MK_三才配置(三才).
const std::vector<NameIndex>& NameDatabaseIndexes();
