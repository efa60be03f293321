// Loading the encrypted name database file into the keyed in-memory database
// of NameDatabase.
#pragma once

#include <string>

// The key of the name database: the setting NAMESMITH_DB_KEY when set, else
// the built-in default. The data build encrypts the file with the same key.
std::string NameDatabaseKey();

// The database load thread's routine: runs LoadNameDatabase once.
void DatabaseThreadMain();

// Opens NameDatabase as a keyed in-memory database with the engine
// data/libsqlcipher.so, creates the nine MK_ tables, attaches data/namedata.db
// (with the same key; the file is only read), copies every table in one transaction,
// detaches and creates the lookup indexes. Queries of other threads may run
// between its steps and see the tables as far as they are filled.
// Failures are reported by a message box only (title "信息：", stop icon):
// the engine cannot be opened; a table cannot be created (the engine's text;
// closed first); the file cannot be attached (closed after the box); a table
// cannot be copied (the engine's text; rolled back and closed first).
// Afterwards the program runs on without data: every lookup finds nothing.
void LoadNameDatabase();
