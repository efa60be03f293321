// The program's name database.
#pragma once

#include "store/sqlite_database.h"

// The one connection to the in-memory name database. A static object that
// starts with no connection and no engine; only the database load opens it
// and only the main window's teardown closes it, so CreateGlobals and
// FreeGlobals leave it as it is (destroying it would not close it either).
extern SqliteDatabase NameDatabase;
