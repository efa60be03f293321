// The fixed schema of the name database: its nine MK_ tables with their
// columns in order, and the lookup indexes of the in-memory copy. Readers
// select whole rows and read columns by 0-based position, so the column
// order is part of the interface. The program's load, the data builder and
// the test fixtures all create their tables from these definitions.
#pragma once

#include <string>
#include <vector>

#include "store/sqlite_database.h"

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

struct NameIndex {
  std::string name;
  std::string table;
  std::string column;
};

// The lookup indexes of the in-memory copy, in the order of creation:
// NewIndex1 on MK_CNWord(汉字), NewIndex2 on MK_八一灵动数(Id), NewIndex3 on
// MK_三才配置(三才).
const std::vector<NameIndex>& NameDatabaseIndexes();
