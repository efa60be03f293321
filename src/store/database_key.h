// The built-in key of the encrypted name database, used when the setting
// NAMESMITH_DB_KEY is not set: the program, the data build and the tests all
// take it from here.
#pragma once

inline constexpr char kDefaultDatabaseKey[] = "kvq274bjnt.:.";
