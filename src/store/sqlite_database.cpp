/*
 * Wraps an SQLite engine library that is loaded at run time. LoadEngine fills api_ with the
 * library's entry points, and OpenDatabase or AttachHandle then sets connection_. Each public
 * operation takes lock_ through a Guard, checks the entry point, connection or statement it needs,
 * and only then calls the engine. Operations on a statement pass give_ups_ to the Guard, so a
 * timed-out wait marks that statement; Step and NextRow read the mark before waiting.
 * CloseDatabase clears the connection, module, marks and api_, after which operations fail until
 * an engine is loaded again.
 */
#include "store/sqlite_database.h"

#include "platform/native_path.h"
#include "platform/program_dir.h"
#include "platform/verified_library.h"
#include "store/engine_digest.h"
#include "store/sqlite_engine_codes.h"

using namespace sqlite_engine;

namespace {

// "" (no engine) when the program folder cannot be used.
std::string DefaultEnginePath() { return platform::ProgramFilePath("libsqlcipher.so"); }

}  // namespace

// A null engine text, such as no error message, becomes "" instead of reaching the conversion.
std::string SqliteDatabase::FromEngine(const char* text) {
  if (text == nullptr) return std::string();
  return Utf8ToGbk(ByteArray(text));
}

bool SqliteDatabase::LoadEngine(const std::string& path) {
  // LoadVerifiedLibrary checks the file against kBuiltEngineDigest and gives null when it does not
  // match.
  platform::LibraryHandle module = platform::LoadVerifiedLibrary(path, kBuiltEngineDigest);
  // Nothing is assigned on failure, so a failed load leaves engine_module_ and api_ as they were.
  if (module == nullptr) return false;
  engine_module_ = module;
  api_ = ResolveEngineApi(module);
  return true;
}

// ---- Connection ---------------------------------------------------------

EngineConnection SqliteDatabase::GetHandle() {
  Guard guard(lock_);
  // When the lock is not had within kConnectionWait, the caller gets null, as with no connection.
  return guard.held() ? connection_ : nullptr;
}

bool SqliteDatabase::AttachHandle(EngineConnection handle, std::string* engine_path) {
  Guard guard(lock_);
  if (!guard.held() || handle == nullptr) return false;
  // An absent or empty path falls back to the program-folder default, and that choice is written
  // back so the caller learns which file was tried.
  std::string path = engine_path != nullptr ? *engine_path : std::string();
  if (path.empty()) {
    path = DefaultEnginePath();
    if (engine_path != nullptr) *engine_path = path;
  }
  // The handle is adopted only after the engine loads, so a failed load leaves connection_
  // unchanged.
  if (!LoadEngine(path)) return false;
  connection_ = handle;
  return true;
}

bool SqliteDatabase::OpenDatabase(const std::string& file, const std::string& key, bool create,
                                  const std::string& engine_path) {
  Guard guard(lock_);
  // The engine is loaded before open_v2 is checked, so it stays loaded even when the open then
  // fails.
  if (!guard.held() || !LoadEngine(engine_path.empty() ? DefaultEnginePath() : engine_path)) return false;
  if (api_.open_v2 == nullptr) return false;
  // An empty file name opens an in-memory database; any other name is passed through NativePath
  // first.
  const std::string name = platform::NativePath(file.empty() ? std::string(":memory:") : file);
  // Without create, kOpenReadWrite alone is passed, so the open fails when the file does not
  // exist.
  int flags = create ? (kOpenReadWrite | kOpenCreate) : kOpenReadWrite;
  int rc = api_.open_v2(name.c_str(), &connection_, flags, nullptr);
  // The key is applied only after a successful open and only when it is non-empty; the return
  // value reflects the open alone.
  if (rc == kSqliteOk && !key.empty() && api_.key != nullptr)
    api_.key(connection_, key.data(), static_cast<int>(key.size()));
  return rc == kSqliteOk;
}

bool SqliteDatabase::CloseDatabase() {
  Guard guard(lock_);
  if (!guard.held() || connection_ == nullptr) return false;
  // The engine closes no connection while a statement of it is open: those
  // left open (a Finalize that gave up, a thread that has not finalized its
  // own yet) are finalized first. None can be used after the close anyway.
  if (api_.next_stmt != nullptr && api_.finalize != nullptr) {
    while (Statement left = api_.next_stmt(connection_, nullptr)) api_.finalize(left);
  }
  // Every statement the marks named has just been finalized, so the marks are dropped; a later
  // statement at a reused address must not read as given up.
  give_ups_.ForgetAll();
  // A missing close entry point counts as failure, but the cleanup below still runs.
  int rc = api_.close != nullptr ? api_.close(connection_) : kSqliteError;
  connection_ = nullptr;
  platform::FreeLibraryHandle(engine_module_);
  engine_module_ = nullptr;
  // api_ goes back to all nulls, so every later operation stops at its entry-point check.
  api_ = SqliteEngineApi();
  return rc == kSqliteOk;
}

bool SqliteDatabase::Rekey(const std::string& key) {
  Guard guard(lock_);
  if (!guard.held() || api_.rekey == nullptr || connection_ == nullptr) return false;
  // The key's bytes go to the engine unconverted, with their length cast to int.
  return api_.rekey(connection_, key.data(), static_cast<int>(key.size())) == kSqliteOk;
}

int SqliteDatabase::ErrorCode() {
  Guard guard(lock_);
  if (!guard.held() || api_.errcode == nullptr || connection_ == nullptr) return 0;
  return api_.errcode(connection_);
}

std::string SqliteDatabase::ErrorMessage() {
  Guard guard(lock_);
  if (!guard.held() || api_.errmsg == nullptr || connection_ == nullptr) return std::string();
  return FromEngine(api_.errmsg(connection_));
}

std::string SqliteDatabase::LibraryVersion() {
  Guard guard(lock_);
  if (!guard.held() || api_.libversion == nullptr) return std::string();
  const char* version = api_.libversion();
  // The engine's version text is copied into the returned string.
  return version != nullptr ? std::string(version) : std::string();
}

bool SqliteDatabase::SetBusyTimeout(int milliseconds) {
  Guard guard(lock_);
  if (!guard.held() || api_.busy_timeout == nullptr || connection_ == nullptr) return false;
  return api_.busy_timeout(connection_, milliseconds) == kSqliteOk;
}

// ---- Statements -----------------------------------------------------------

Statement SqliteDatabase::Prepare(const std::string& sql) {
  Guard guard(lock_);
  if (!guard.held() || api_.prepare_v2 == nullptr || connection_ == nullptr) return nullptr;
  // With -1 as the length, the engine reads the converted SQL up to its terminating NUL.
  ByteArray utf8 = GbkToUtf8(sql);
  void* stmt = nullptr;
  if (api_.prepare_v2(connection_, utf8.c_str(), -1, &stmt, nullptr) != kSqliteOk) {
    // The engine may leave a statement behind even when prepare fails. Finalize releases it under
    // the lock already held here, and returns false for a null statement.
    Finalize(stmt);
    return nullptr;
  }
  return stmt;
}

std::string SqliteDatabase::StatementSql(Statement stmt) {
  // Passing stmt makes a timed-out wait mark it as given up.
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.sql == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.sql(stmt));
}

bool SqliteDatabase::BindBlob(Statement stmt, int index, const ByteArray& bytes) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.bind_blob == nullptr || stmt == nullptr) return false;
  // kTransient makes the engine copy the bytes, so the caller's array may change or die after the
  // call.
  return api_.bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), kTransient) == kSqliteOk;
}

bool SqliteDatabase::ClearBindings(Statement stmt) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.clear_bindings == nullptr || stmt == nullptr) return false;
  return api_.clear_bindings(stmt) == kSqliteOk;
}

int SqliteDatabase::Step(Statement stmt) {
  // This check comes before the Guard, so a statement that has given up returns at once without
  // waiting kConnectionWait again.
  if (give_ups_.Marked(stmt)) return kSqliteDone;
  Guard guard(lock_, give_ups_, stmt);
  // A failed Guard has just marked the statement, so a timed-out wait reports kSqliteDone, like
  // any other read of a given-up statement.
  if (!guard.held()) return give_ups_.Marked(stmt) ? kSqliteDone : kSqliteError;
  if (api_.step == nullptr || stmt == nullptr) return kSqliteError;
  return api_.step(stmt);
}

bool SqliteDatabase::Execute(const std::string& sql, std::string* error) { return ExecuteUtf8(GbkToUtf8(sql), error); }

bool SqliteDatabase::ExecuteUtf8(const ByteArray& utf8, std::string* error) {
  Guard guard(lock_);
  if (!guard.held() || api_.exec == nullptr || connection_ == nullptr) return false;
  char* message = nullptr;
  // On failure, exec may hand back a message allocated by the engine. It is converted and then
  // released with the engine's own free.
  int rc = api_.exec(connection_, utf8.c_str(), nullptr, nullptr, &message);
  // error is set even on success, where the null message makes it "".
  if (error != nullptr) *error = FromEngine(message);
  if (message != nullptr && api_.free != nullptr) api_.free(message);
  return rc == kSqliteOk;
}

bool SqliteDatabase::BindValues(Statement stmt, const std::vector<SqlValue>& values) {
  // Parameters are numbered from 1. For example, {Text("a"), Int(5)} binds ?1 as text and ?2 as an
  // int64.
  int index = 1;
  for (const SqlValue& value : values) {
    // rc starts as an error, so a missing entry point makes the whole bind fail.
    int rc = kSqliteError;
    if (value.kind == SqlValue::kInt) {
      if (api_.bind_int64 != nullptr) rc = api_.bind_int64(stmt, index, value.number);
    } else if (value.kind == SqlValue::kText) {
      // The UTF-8 copy is local, and kTransient makes the engine copy it before the local is
      // destroyed.
      ByteArray text = GbkToUtf8(value.bytes);
      if (api_.bind_text != nullptr) rc = api_.bind_text(stmt, index, text.c_str(), TextLength(text), kTransient);
    } else {
      // Blobs go to the engine as raw bytes, with no text conversion.
      if (api_.bind_blob != nullptr)
        rc = api_.bind_blob(stmt, index, value.bytes.data(), static_cast<int>(value.bytes.size()), kTransient);
    }
    // Binding stops at the first failure; bindings made before it stay in place.
    if (rc != kSqliteOk) return false;
    ++index;
  }
  return true;
}

Statement SqliteDatabase::PrepareBound(const std::string& sql, const std::vector<SqlValue>& values) {
  Statement stmt = Prepare(sql);
  if (stmt != nullptr) BindValues(stmt, values);
  return stmt;
}

Statement SqliteDatabase::Query(const std::string& sql, const std::vector<SqlValue>& values) {
  Guard guard(lock_);
  // Unlike Prepare, an empty SQL text is refused here.
  if (!guard.held() || api_.prepare_v2 == nullptr || connection_ == nullptr || sql.empty()) return nullptr;
  ByteArray utf8 = GbkToUtf8(sql);
  void* stmt = nullptr;
  int rc = api_.prepare_v2(connection_, utf8.c_str(), static_cast<int>(utf8.size()), &stmt, nullptr);
  // The engine can report success with a null statement for SQL that holds no statement, so both
  // are checked.
  if (rc != kSqliteOk || stmt == nullptr) {
    Finalize(stmt);
    return nullptr;
  }
  if (!BindValues(stmt, values)) return stmt;
  // The step's result is discarded; whether a row was found shows in the column reads that follow.
  if (api_.step != nullptr) api_.step(stmt);
  return stmt;
}

bool SqliteDatabase::GetTable(const std::string& sql, TextTable* table, int* rows, int* columns,
                              std::string* error) {
  Guard guard(lock_);
  if (!guard.held() || api_.get_table == nullptr || api_.free_table == nullptr || connection_ == nullptr) return false;
  ByteArray utf8 = GbkToUtf8(sql);
  char** result = nullptr;
  int row_count = 0;
  int column_count = 0;
  char* message = nullptr;
  int rc = api_.get_table(connection_, utf8.c_str(), &result, &row_count, &column_count, &message);
  // The counts are written out even when the query fails or finds nothing.
  if (rows != nullptr) *rows = row_count;
  if (columns != nullptr) *columns = column_count;
  if (error != nullptr) *error = FromEngine(message);
  if (message != nullptr && api_.free != nullptr) api_.free(message);
  // A zero on either side, such as 0 rows × 3 columns, returns false; the engine's table is still
  // freed.
  if (rc != kSqliteOk || row_count * column_count == 0) {
    api_.free_table(result);
    return false;
  }
  if (table != nullptr) {
    // The engine's table starts with the row of column names; only the data rows are kept.
    table->assign(row_count, std::vector<std::string>(column_count));
    for (int row = 0; row < row_count; ++row)
      for (int column = 0; column < column_count; ++column)
        (*table)[row][column] = FromEngine(result[(row + 1) * column_count + column]);
  }
  api_.free_table(result);
  return true;
}

bool SqliteDatabase::Finalize(Statement stmt) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.finalize == nullptr || stmt == nullptr) return false;
  // The mark is cleared before the handle is freed, so a later statement at the same address does
  // not inherit it.
  give_ups_.Forget(stmt);
  return api_.finalize(stmt) == kSqliteOk;
}

bool SqliteDatabase::Reset(Statement stmt) {
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.reset == nullptr || stmt == nullptr) return false;
  // Resetting ends a give-up: the statement's next operation waits for the lock again.
  give_ups_.Forget(stmt);
  return api_.reset(stmt) == kSqliteOk;
}

bool SqliteDatabase::NextRow(Statement stmt) {
  if (give_ups_.Marked(stmt)) return false;
  Guard guard(lock_, give_ups_, stmt);
  if (!guard.held() || api_.step == nullptr || stmt == nullptr) return false;
  // kSqliteDone and every error code alike give false.
  return api_.step(stmt) == kSqliteRow;
}
