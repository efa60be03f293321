// Single lookups of the 81 numbers (MK_八一灵动数, by Id) and of the
// three-talent configurations (MK_三才配置, by 三才). Scoring many names reads
// the factors once into a LuckTable (luck_table.h) instead.
#pragma once

#include <cstdint>
#include <string>

#include "store/sqlite_database.h"

// The MK_八一灵动数 row of `number` and the MK_三才配置 row of `threeTalents`
// (a statement that reads no row where there is none), for a reader of their
// columns; the caller releases the statement with NameDatabase.Finalize.
Statement QueryNumberRow(int32_t number);
Statement QueryThreeTalentsRow(const std::string& threeTalents);

// The luck word (column 1 吉凶) of number `number`'s row; "" when there is no
// row (also before the load copied the table). Asks the database every time.
std::string NumberLuckWord(int32_t number);

// The luck word (column 2 吉凶) of the configuration `threeTalents`' row; ""
// when there is none. Asks the database every time.
std::string ThreeTalentsLuckWord(const std::string& threeTalents);
