// The luck words of the 81 numbers (MK_八一灵动数, by Id) and of the three-talent
// configurations (MK_三才配置, by 三才), as the scoring of generation runs needs
// them: many millions of lookups of a few dozen rows.
//
// The weighed lookups keep, per thread, the factor of every answer they have
// read, so a run asks the database at most once per number and configuration,
// also for those without a row. A row never changes once the database load
// has copied its table; an empty answer given while the load is still running
// is not kept, so it does not hide a row copied later: the answers are always
// those the table gives.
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

// LuckWordFactor(NumberLuckWord(number)), served from the thread's memory of
// earlier answers where possible.
float NumberLuckFactor(int32_t number);

// LuckWordFactor(ThreeTalentsLuckWord(threeTalents)), likewise.
float ThreeTalentsLuckFactor(const std::string& threeTalents);

// Makes every thread forget the luck words it kept. Needed only when the
// database is closed or replaced (another connection, a rolled-back load,
// a test fixture); a new generation run forgets them as well.
void ForgetCachedLuckWords();
