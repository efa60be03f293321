// The function interface of the SQLite engine library, as entry points found
// by name in a library loaded at run time. The table is filled once, right
// after the library is loaded, and never written again until the library is
// unloaded; an entry the library lacks stays null, and every caller checks
// the entry it uses before calling it.
#pragma once

#include <cstdint>

#include "platform/library.h"

struct SqliteEngineApi {
  using Destructor = void (*)(void*);
  using Function = void (*)(void* context, int argc, void** values);
  using Final = void (*)(void* context);

  // Connections.
  int (*open)(const char* file, void** db) = nullptr;
  int (*open_v2)(const char* file, void** db, int flags, const char* vfs) = nullptr;
  int (*key)(void* db, const void* key, int bytes) = nullptr;
  int (*rekey)(void* db, const void* key, int bytes) = nullptr;
  int (*close)(void* db) = nullptr;
  int (*errcode)(void* db) = nullptr;
  const char* (*errmsg)(void* db) = nullptr;
  const char* (*libversion)() = nullptr;
  int (*busy_timeout)(void* db, int ms) = nullptr;
  void (*interrupt)(void* db) = nullptr;
  int (*changes)(void* db) = nullptr;
  int (*exec)(void* db, const char* sql, void* callback, void* arg, char** error) = nullptr;
  void (*free)(void* memory) = nullptr;
  int (*get_table)(void* db, const char* sql, char*** table, int* rows, int* columns, char** error) = nullptr;
  void (*free_table)(char** table) = nullptr;
  int (*sleep)(int ms) = nullptr;

  // Statements.
  int (*prepare_v2)(void* db, const char* sql, int bytes, void** stmt, const char** tail) = nullptr;
  const char* (*sql)(void* stmt) = nullptr;
  int (*bind_blob)(void* stmt, int index, const void* bytes, int count, Destructor destructor) = nullptr;
  int (*bind_text)(void* stmt, int index, const char* text, int count, Destructor destructor) = nullptr;
  int (*bind_int64)(void* stmt, int index, long long value) = nullptr;
  int (*clear_bindings)(void* stmt) = nullptr;
  int (*step)(void* stmt) = nullptr;
  int (*reset)(void* stmt) = nullptr;
  int (*finalize)(void* stmt) = nullptr;
  void* (*next_stmt)(void* db, void* stmt) = nullptr;
  int (*data_count)(void* stmt) = nullptr;
  int (*column_count)(void* stmt) = nullptr;
  const char* (*column_name)(void* stmt, int column) = nullptr;
  const char* (*column_table_name)(void* stmt, int column) = nullptr;
  const char* (*column_database_name)(void* stmt, int column) = nullptr;
  const char* (*column_decltype)(void* stmt, int column) = nullptr;
  int (*column_type)(void* stmt, int column) = nullptr;
  const unsigned char* (*column_text)(void* stmt, int column) = nullptr;
  const void* (*column_blob)(void* stmt, int column) = nullptr;
  int (*column_bytes)(void* stmt, int column) = nullptr;
  int (*column_int)(void* stmt, int column) = nullptr;
  long long (*column_int64)(void* stmt, int column) = nullptr;
  double (*column_double)(void* stmt, int column) = nullptr;

  // Online backup.
  void* (*backup_init)(void* dest, const char* dest_name, void* source, const char* source_name) = nullptr;
  int (*backup_step)(void* backup, int pages) = nullptr;
  int (*backup_remaining)(void* backup) = nullptr;
  int (*backup_pagecount)(void* backup) = nullptr;
  int (*backup_finish)(void* backup) = nullptr;

  // SQL functions: registration, arguments and results.
  int (*create_function)(void* db, const char* name, int argc, int encoding, void* user_data, Function function,
                         Function step, Final final) = nullptr;
  void* (*user_data)(void* context) = nullptr;
  int (*value_type)(void* value) = nullptr;
  int (*value_bytes)(void* value) = nullptr;
  const unsigned char* (*value_text)(void* value) = nullptr;
  const void* (*value_blob)(void* value) = nullptr;
  double (*value_double)(void* value) = nullptr;
  int (*value_int)(void* value) = nullptr;
  long long (*value_int64)(void* value) = nullptr;
  void (*result_text)(void* context, const char* text, int bytes, Destructor destructor) = nullptr;
  void (*result_blob)(void* context, const void* bytes, int count, Destructor destructor) = nullptr;
  void (*result_int)(void* context, int value) = nullptr;
  void (*result_int64)(void* context, long long value) = nullptr;
  void (*result_double)(void* context, double value) = nullptr;
  void (*result_null)(void* context) = nullptr;
};

// Looks every entry of the table up by its exported name ("sqlite3_" + the
// field's name) in `library`. A null library gives a table of null entries.
SqliteEngineApi ResolveEngineApi(platform::LibraryHandle library);
