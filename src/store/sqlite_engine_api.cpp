/*
 * Builds a SqliteEngineApi by looking up each entry point of a loaded engine library under its
 * "sqlite3_" name, for SqliteDatabase to call through.
 */
#include "store/sqlite_engine_api.h"

SqliteEngineApi ResolveEngineApi(platform::LibraryHandle library) {
  SqliteEngineApi api;
  // A null library gives an all-null table, which SqliteDatabase treats as no engine loaded.
  if (library == nullptr) return api;
// The member name is turned into a string and prefixed, so open_v2 looks up "sqlite3_open_v2". The
// result is cast to that member's own function-pointer type.
#define NAMESMITH_RESOLVE(entry) \
  api.entry = reinterpret_cast<decltype(api.entry)>(platform::FindEntryPoint(library, "sqlite3_" #entry))
  NAMESMITH_RESOLVE(open);
  NAMESMITH_RESOLVE(open_v2);
  NAMESMITH_RESOLVE(key);
  NAMESMITH_RESOLVE(rekey);
  NAMESMITH_RESOLVE(close);
  NAMESMITH_RESOLVE(errcode);
  NAMESMITH_RESOLVE(errmsg);
  NAMESMITH_RESOLVE(libversion);
  NAMESMITH_RESOLVE(busy_timeout);
  NAMESMITH_RESOLVE(interrupt);
  NAMESMITH_RESOLVE(changes);
  NAMESMITH_RESOLVE(exec);
  NAMESMITH_RESOLVE(free);
  NAMESMITH_RESOLVE(get_table);
  NAMESMITH_RESOLVE(free_table);
  NAMESMITH_RESOLVE(sleep);
  NAMESMITH_RESOLVE(prepare_v2);
  NAMESMITH_RESOLVE(sql);
  NAMESMITH_RESOLVE(bind_blob);
  NAMESMITH_RESOLVE(bind_text);
  NAMESMITH_RESOLVE(bind_int64);
  NAMESMITH_RESOLVE(clear_bindings);
  NAMESMITH_RESOLVE(step);
  NAMESMITH_RESOLVE(reset);
  NAMESMITH_RESOLVE(finalize);
  NAMESMITH_RESOLVE(next_stmt);
  NAMESMITH_RESOLVE(data_count);
  NAMESMITH_RESOLVE(column_count);
  NAMESMITH_RESOLVE(column_name);
  NAMESMITH_RESOLVE(column_table_name);
  NAMESMITH_RESOLVE(column_database_name);
  NAMESMITH_RESOLVE(column_decltype);
  NAMESMITH_RESOLVE(column_type);
  NAMESMITH_RESOLVE(column_text);
  NAMESMITH_RESOLVE(column_blob);
  NAMESMITH_RESOLVE(column_bytes);
  NAMESMITH_RESOLVE(column_int);
  NAMESMITH_RESOLVE(column_int64);
  NAMESMITH_RESOLVE(column_double);
  NAMESMITH_RESOLVE(backup_init);
  NAMESMITH_RESOLVE(backup_step);
  NAMESMITH_RESOLVE(backup_remaining);
  NAMESMITH_RESOLVE(backup_pagecount);
  NAMESMITH_RESOLVE(backup_finish);
  NAMESMITH_RESOLVE(create_function);
  NAMESMITH_RESOLVE(user_data);
  NAMESMITH_RESOLVE(value_type);
  NAMESMITH_RESOLVE(value_bytes);
  NAMESMITH_RESOLVE(value_text);
  NAMESMITH_RESOLVE(value_blob);
  NAMESMITH_RESOLVE(value_double);
  NAMESMITH_RESOLVE(value_int);
  NAMESMITH_RESOLVE(value_int64);
  NAMESMITH_RESOLVE(result_text);
  NAMESMITH_RESOLVE(result_blob);
  NAMESMITH_RESOLVE(result_int);
  NAMESMITH_RESOLVE(result_int64);
  NAMESMITH_RESOLVE(result_double);
  NAMESMITH_RESOLVE(result_null);
#undef NAMESMITH_RESOLVE
  // Returned by value; SqliteDatabase::LoadEngine stores it in api_.
  return api;
}
