// Loading the encrypted name database file into the keyed in-memory database
// of NameDatabase.
#pragma once

#include <string>

// The key of the name database: the setting NAMESMITH_DB_KEY when set, else
// the built-in default.
std::string NameDatabaseKey();

// The database load thread's routine: runs LoadNameDatabase once.
void DatabaseThreadMain();

// Opens NameDatabase as a keyed in-memory database, creates the nine MK_
// tables, attaches data/namedata.db, copies every table in one transaction,
// detaches and creates the lookup indexes. Failures are reported by message
// boxes only; afterwards the program runs on without data.
void LoadNameDatabase();
