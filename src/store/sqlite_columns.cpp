/*
 * Reads the result columns of a prepared statement through the loaded engine's function table
 * api_, each read under a Guard on lock_. Every read gives an empty answer (0, "", -1 or an empty
 * array) when the guard is not held or the statement is null. Most reads also give an empty answer
 * when the engine lacks the function. DataCount, ColumnBytes, ColumnType and the value reads also
 * answer empty, without taking the lock, when give_ups_ has the statement marked. The value reads
 * call the column-read hook once each, after their lock is released, empty answers included.
 * ColumnText passes its UTF-8 bytes through Utf8ToGbk.
 */
#include "store/sqlite_database.h"

#include "store/sqlite_engine_codes.h"

using namespace sqlite_engine;

namespace {

// Calls the column-read hook, when one is set, as the read ends; declared
// before the read's Guard, it runs after the Guard has let go.
class AfterColumnRead {
 public:
  // Keeps the hook as it was when the read began, so a SetColumnReadHook call during the read does
  // not change which hook runs.
  AfterColumnRead(SqliteDatabase::ColumnReadHook hook, Statement stmt) : hook_(hook), stmt_(stmt) {}
  // The destructor runs on every early return as well, so the hook fires for marked statements and
  // unheld guards too.
  ~AfterColumnRead() {
    if (hook_ != nullptr) hook_(stmt_);
  }
  AfterColumnRead(const AfterColumnRead&) = delete;
  AfterColumnRead& operator=(const AfterColumnRead&) = delete;

 private:
  const SqliteDatabase::ColumnReadHook hook_;
  const Statement stmt_;
};

}  // namespace

// Null switches the hook off. A read already under way keeps the hook it captured.
void SqliteDatabase::SetColumnReadHook(ColumnReadHook hook) { column_read_hook_ = hook; }

int SqliteDatabase::DataCount(Statement stmt) {
  // A marked statement answers 0 here without waiting for the lock.
  if (give_ups_.Marked(stmt)) return 0;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.data_count == nullptr || stmt == nullptr) return 0;
  return api_.data_count(stmt);
}

// The engine's data count is 0 when the statement stands on no row, so this is false before the
// first step and after the last one.
bool SqliteDatabase::RowWhole(Statement stmt) { return DataCount(stmt) > 0; }

int SqliteDatabase::ColumnCount(Statement stmt) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_count == nullptr || stmt == nullptr) return 0;
  return api_.column_count(stmt);
}

int SqliteDatabase::ColumnBytes(Statement stmt, int column) {
  if (give_ups_.Marked(stmt)) return 0;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_bytes == nullptr || stmt == nullptr) return 0;
  return api_.column_bytes(stmt, column);
}

std::string SqliteDatabase::ColumnName(Statement stmt, int column) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_name == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_name(stmt, column));
}

std::string SqliteDatabase::ColumnTableName(Statement stmt, int column) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_table_name == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_table_name(stmt, column));
}

std::string SqliteDatabase::ColumnDatabaseName(Statement stmt, int column) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_database_name == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_database_name(stmt, column));
}

int SqliteDatabase::ColumnIndex(Statement stmt, const std::string& name) {
  Guard guard(lock_, give_ups_, stmt);
  // The lock is taken once around the whole search, and ColumnCount and ColumnName take it again
  // inside. The result is the first column whose name equals `name` exactly.
  if (!guard.held()) return -1;
  int count = ColumnCount(stmt);
  for (int column = 0; column < count; ++column) {
    if (ColumnName(stmt, column) == name) return column;
  }
  return -1;
}

std::string SqliteDatabase::ColumnDeclType(Statement stmt, int column) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_decltype == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_decltype(stmt, column));
}

int SqliteDatabase::ColumnType(Statement stmt, int column) {
  if (give_ups_.Marked(stmt)) return 0;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_type == nullptr || stmt == nullptr) return 0;
  return api_.column_type(stmt, column);
}

std::string SqliteDatabase::ColumnText(Statement stmt, int column) {
  const AfterColumnRead after(column_read_hook_, stmt);
  if (give_ups_.Marked(stmt)) return std::string();
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_text == nullptr || stmt == nullptr) return std::string();
  const unsigned char* value = api_.column_text(stmt, column);
  if (value == nullptr) return std::string();
  // The length is read after the text, so it is the byte count of the UTF-8 text the engine has
  // just produced, without the terminator.
  int length = ColumnBytes(stmt, column);
  return Utf8ToGbk(ByteArray(reinterpret_cast<const char*>(value), length));
}

int32_t SqliteDatabase::ColumnInt(Statement stmt, int column) {
  const AfterColumnRead after(column_read_hook_, stmt);
  if (give_ups_.Marked(stmt)) return 0;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_int == nullptr || stmt == nullptr) return 0;
  return api_.column_int(stmt, column);
}

float SqliteDatabase::ColumnFloat(Statement stmt, int column) {
  // The hook runs once, inside ColumnDouble, and the value is then narrowed to float.
  return static_cast<float>(ColumnDouble(stmt, column));
}

double SqliteDatabase::ColumnDouble(Statement stmt, int column) {
  const AfterColumnRead after(column_read_hook_, stmt);
  if (give_ups_.Marked(stmt)) return 0;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_double == nullptr || stmt == nullptr) return 0;
  return api_.column_double(stmt, column);
}

int64_t SqliteDatabase::ColumnInt64(Statement stmt, int column) {
  const AfterColumnRead after(column_read_hook_, stmt);
  if (give_ups_.Marked(stmt)) return 0;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_int64 == nullptr || stmt == nullptr) return 0;
  return api_.column_int64(stmt, column);
}

ByteArray SqliteDatabase::ColumnBlob(Statement stmt, int column) {
  const AfterColumnRead after(column_read_hook_, stmt);
  if (give_ups_.Marked(stmt)) return ByteArray();
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.column_blob == nullptr || stmt == nullptr) return ByteArray();
  const void* bytes = api_.column_blob(stmt, column);
  if (bytes == nullptr) return ByteArray();
  // The engine gives a zero-length blob as null, so it comes back as an empty array.
  return ByteArray(static_cast<const char*>(bytes), ColumnBytes(stmt, column));
}
