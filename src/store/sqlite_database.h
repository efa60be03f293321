// SqliteDatabase: the program's only access to SQL data. It wraps the function
// interface of an SQLite engine library (SQLCipher) that is loaded at run time
// from a path given to OpenDatabase; the program is never linked against it.
// The file there is loaded only when it holds exactly the bytes of the engine
// that the build placed in data/ (store/engine_digest.h); any other file is
// as if there were none, and none of its code runs.
//
// Texts in and out are GBK; the class converts them to and from UTF-8 at the
// engine boundary (key texts excepted: they pass as their own bytes; file
// names are paths in the program's form and reach the engine as the file
// system names them, see platform/native_path.h). Every
// operation holds the object's recursive lock for its whole duration, so one
// object may be used from several threads; nothing of one call is kept in the
// object. An operation waits for the lock only while another thread's
// operation has held it for less than kConnectionWait: when that one is
// stuck (an engine in a query that never returns) it fails instead, so that
// no thread, the UI thread least of all, waits for ever on another's.
// Failures are reported only by the result (false, 0, "" or the error text
// of Execute and the operations built on it); with no engine loaded, an
// entry point missing, no connection, the lock not had in time or a
// statement of 0, an operation returns its failure value and calls nothing.
// A statement belongs to the thread that obtained it and is released with
// Finalize by that thread, also when it read nothing (a Finalize that cannot
// have a stuck connection leaves it to the close).
//
// A statement gives up whole: once an operation on it could not have the
// connection in time, it reads as having found no row (Step 101, NextRow
// false, DataCount 0, every column of the row ""/0/empty) until it is Reset,
// without waiting again. Reads made before the give-up keep what they read:
// a caller that must not use part of a row asks RowWhole after its column
// reads, which is true only when none of them gave up.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/connection_lock.h"
#include "store/schema_statements.h"
#include "store/sqlite_engine_api.h"
#include "store/statement_give_ups.h"
#include "store/text_conversion.h"

using Statement = void*;         // the engine's prepared statement
using EngineConnection = void*;  // the engine's connection handle
using EngineContext = void*;     // the engine's function-call context
using EngineValue = void*;       // the engine's value handle (an SQL function's argument)

// An SQL function's routines, as the engine calls them.
using SqlFunctionRoutine = void (*)(EngineContext context, int argc, EngineValue* values);
using SqlFinalRoutine = void (*)(EngineContext context);

// BackupToFile's progress routine: pages still to copy, pages in all.
using BackupProgress = std::function<void(int remaining, int page_count)>;

// GetTable's output: data rows of GBK texts (a NULL value reads "").
using TextTable = std::vector<std::vector<std::string>>;

// A value bound to a "?" parameter of a statement. Values are never pasted
// into SQL text, so no input can change what a statement does.
struct SqlValue {
  enum Kind { kText, kBlob, kInt } kind = kText;
  std::string bytes;  // kText: GBK text; kBlob: raw bytes
  int64_t number = 0;

  static SqlValue Text(std::string gbk) { return SqlValue{kText, std::move(gbk), 0}; }
  static SqlValue Blob(std::string raw) { return SqlValue{kBlob, std::move(raw), 0}; }
  static SqlValue Int(int64_t n) { return SqlValue{kInt, std::string(), n}; }
};

class SqliteDatabase {
 public:
  // How long another thread's operation may hold the connection before an
  // operation that waits for it gives up (see ConnectionLock). The longest
  // operation of a normal database load takes about a second; a query that
  // cannot have the connection within this finds no row, as a query made
  // before the load has copied its table does.
  static constexpr std::chrono::seconds kConnectionWait{5};

  SqliteDatabase() = default;
  // Does nothing: neither closes the connection nor unloads the engine.
  ~SqliteDatabase() = default;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // ---- Connection ---------------------------------------------------------

  // The open connection's handle; null when none.
  EngineConnection GetHandle();

  // Adopts a connection opened elsewhere: loads the engine from `engine_path`
  // (when null or empty: program directory + "/libsqlcipher.so", written back
  // into *engine_path when given) and takes `handle` as the connection. False
  // for a null handle or when the library cannot be loaded (it is not the
  // built engine's bytes).
  bool AttachHandle(EngineConnection handle, std::string* engine_path = nullptr);

  // Loads the engine from `engine_path` (default: program directory +
  // "/libsqlcipher.so") and opens `file` (""= ":memory:"), read-write, created
  // when `create` is set; then, when `key` is given and the open succeeded,
  // hands the key bytes to sqlite3_key. True when the connection is open.
  // Leaves the engine loaded even when the open fails; closes nothing, and
  // neither checks nor releases an earlier connection.
  bool OpenDatabase(const std::string& file = "", const std::string& key = "", bool create = false,
                    const std::string& engine_path = "");

  // Finalizes the statements of the connection still open (whichever thread
  // obtained them: none may be used after this), closes the connection and
  // unloads the engine, whatever the close returned. True when the engine's
  // close returned 0; false with no open connection.
  bool CloseDatabase();

  // Re-encrypts the open database with `key` (its bytes, unconverted). True
  // when the engine returned 0.
  bool Rekey(const std::string& key);

  // The engine's last error code (0 when not open) and message ("" when not open).
  int ErrorCode();
  std::string ErrorMessage();

  // The engine's version text, e.g. "3.15.2"; "" when no engine is loaded.
  std::string LibraryVersion();

  // How long a statement waits for a locked database. True when the engine returned 0.
  bool SetBusyTimeout(int milliseconds);

  // ---- Statements -----------------------------------------------------------

  // Prepares `sql` without stepping it; 0 when it cannot be prepared.
  Statement Prepare(const std::string& sql);

  // The statement's SQL text; "" for 0.
  std::string StatementSql(Statement stmt);

  // Binds `bytes` to parameter `index` (1-based); the engine keeps its own
  // copy. True when the engine returned 0.
  bool BindBlob(Statement stmt, int index, const ByteArray& bytes);

  // Sets every parameter back to NULL. True when the engine returned 0.
  bool ClearBindings(Statement stmt);

  // One step; the engine's raw result code (100 a row, 101 done); 101 once
  // the statement has given up; 1 on any other failure.
  int Step(Statement stmt);

  // Runs one or more statements. `error` := the engine's message ("" on
  // success) whenever the engine was called. True when they ran.
  bool Execute(const std::string& sql, std::string* error = nullptr);

  // Prepares `sql`, binds `values` to its parameters 1..n and steps once, so
  // the statement stands on its first result row when there is one. Returns
  // 0 when the statement cannot be prepared (or the SQL is empty). When a bind
  // fails the statement is returned as prepared, not stepped.
  Statement Query(const std::string& sql, const std::vector<SqlValue>& values = {});

  // Runs a query and copies its whole result: `table` := the data rows (the
  // row of column names is not included), `rows` and `columns` := their
  // counts. True when at least one value was read. `error` := the engine's
  // message ("" when it gave none); without any value `table` is left unchanged.
  bool GetTable(const std::string& sql, TextTable* table, int* rows = nullptr, int* columns = nullptr,
                std::string* error = nullptr);

  // Releases a statement. True when the engine's finalize returned 0; false for 0.
  bool Finalize(Statement stmt);

  // Puts a statement back to its start (bindings stay), ending a give-up.
  // True when the engine returned 0.
  bool Reset(Statement stmt);

  // Steps on. True when a further row is now current; false for 0 and once
  // the statement has given up.
  bool NextRow(Statement stmt);

  // ---- Columns of the current row (column: 0-based) --------------------------

  // Columns with a value in the current row (0 without a row); result columns in all.
  int DataCount(Statement stmt);
  // True when `stmt` stands on a row and no operation on it has given up
  // since it was reset (DataCount above 0). A reader of several columns asks
  // this after its reads and uses them only when true, else as no row.
  bool RowWhole(Statement stmt);
  int ColumnCount(Statement stmt);
  // Byte length of the column's current text value; 0 when missing.
  int ColumnBytes(Statement stmt, int column);
  // The column's name, its table's and its database's name; "" when missing.
  std::string ColumnName(Statement stmt, int column);
  std::string ColumnTableName(Statement stmt, int column);
  std::string ColumnDatabaseName(Statement stmt, int column);
  // 0-based index of the first column whose name equals `name` byte for byte;
  // -1 when none does.
  int ColumnIndex(Statement stmt, const std::string& name);
  // The column's declared type ("" for an expression) and its value's type code
  // (1 integer, 2 real, 3 text, 4 blob, 5 null; 0 when missing).
  std::string ColumnDeclType(Statement stmt, int column);
  int ColumnType(Statement stmt, int column);

  // The current row's column (0-based) as GBK text: "" for NULL, a missing
  // column or row, and statement 0. The text is a copy, cut at a NUL.
  std::string ColumnText(Statement stmt, int column);
  // The column's value converted by the engine; 0 when missing.
  int32_t ColumnInt(Statement stmt, int column);
  float ColumnFloat(Statement stmt, int column);
  double ColumnDouble(Statement stmt, int column);
  int64_t ColumnInt64(Statement stmt, int column);
  // The column's bytes (a copy, NULs included); empty when missing.
  ByteArray ColumnBlob(Statement stmt, int column);

  // For tests only: `hook` (null: none) is called on the reading thread at
  // the end of each read of a column's value (ColumnText, ColumnInt,
  // ColumnInt64, ColumnDouble, ColumnFloat, ColumnBlob), once the read has
  // let go of the connection, so that a test can act between two reads.
  using ColumnReadHook = void (*)(Statement stmt);
  void SetColumnReadHook(ColumnReadHook hook);

  // ---- Schema -----------------------------------------------------------------

  // Unstepped statements listing (name, sql) of the tables (sqlite_sequence
  // left out), of one table's indexes, of the views and of one table's
  // triggers. 0 when they cannot be prepared. The table name is bound as a
  // value, never pasted into the SQL.
  Statement ListTables();
  Statement ListIndexes(const std::string& table);
  Statement ListViews();
  Statement ListTriggers(const std::string& table);

  // True when a table of this name exists; leaves no statement behind.
  bool TableExists(const std::string& table);

  // The schema statements below run through Execute and report as it does.
  // Names are pasted into the statement as they are: they come from the
  // program, never from input.

  // CreateTableSql(table, columns) (see store/schema_statements.h).
  bool CreateTable(const std::string& table, const std::vector<ColumnDef>& columns, std::string* error = nullptr);
  // "drop table if exists T"; "alter table T rename to N"; AddColumnSql.
  bool DropTable(const std::string& table, std::string* error = nullptr);
  bool RenameTable(const std::string& table, const std::string& new_name, std::string* error = nullptr);
  bool AddColumn(const std::string& table, const ColumnDef& column, std::string* error = nullptr);
  // "create index if not exists I on T(columns)"; "drop index if exists I".
  bool CreateIndex(const std::string& index, const std::string& table, const std::string& columns,
                   std::string* error = nullptr);
  bool DropIndex(const std::string& index, std::string* error = nullptr);
  // "CREATE [TEMPORARY ]VIEW V AS select"; "DROP VIEW V".
  bool CreateView(const std::string& view, const std::string& select, bool temporary, std::string* error = nullptr);
  bool DropView(const std::string& view, std::string* error = nullptr);
  // CreateTriggerSql(...) with a TriggerEvent and a TriggerTiming; "DROP TRIGGER T".
  bool CreateTrigger(const std::string& table, const std::string& trigger, const std::string& body, int32_t event,
                     const std::string& columns = "", int32_t timing = 0, bool temporary = false,
                     std::string* error = nullptr);
  bool DropTrigger(const std::string& trigger, std::string* error = nullptr);

  // "BEGIN", "COMMIT", "ROLLBACK" through Execute.
  bool BeginTransaction();
  bool CommitTransaction();
  bool RollbackTransaction();

  // ---- Maintenance ------------------------------------------------------------

  // Asks a running statement of the connection to stop.
  void Interrupt();
  // "VACUUM" through Execute.
  bool Vacuum(std::string* error = nullptr);
  // Rows changed by the last insert, update or delete; 0 when not open.
  int Changes();

  // Attaches `file` under `alias`; the file name is quoted safely. When `key`
  // is given the attach names it, since the engine does not hand the main
  // database's key to an attached file.
  bool AttachDatabase(const std::string& file, const std::string& alias, std::string* error = nullptr,
                      const std::string& key = "");
  bool DetachDatabase(const std::string& alias, std::string* error = nullptr);

  // Copies the database `schema` of the connection into `file` (created when
  // missing, unencrypted), five pages a step, calling `progress` after each
  // step; waits 250 ms while the source is busy or locked. Holds the lock for
  // the whole copy. True when the backup finished.
  bool BackupToFile(const std::string& file, const BackupProgress& progress = {},
                    const std::string& schema = "main");

  // ---- SQL functions ------------------------------------------------------------

  // Registers an SQL function (a scalar one with `function`, an aggregate one
  // with `step` and `final`) for any text encoding. True when the engine returned 0.
  bool CreateFunction(const std::string& name, int argc, void* user_data, SqlFunctionRoutine function,
                      SqlFunctionRoutine step, SqlFinalRoutine final);

  // Inside a function routine: the user data given to CreateFunction.
  void* UserData(EngineContext context);

  // Inside a function routine: an argument's type code, byte length and value
  // (texts as GBK, blobs as bytes); 0 / "" / empty when missing.
  int ValueType(EngineValue value);
  int ValueBytes(EngineValue value);
  std::string ValueText(EngineValue value);
  ByteArray ValueBlob(EngineValue value);
  double ValueDouble(EngineValue value);
  int32_t ValueInt(EngineValue value);
  int64_t ValueInt64(EngineValue value);

  // Inside a function routine: sets the function's result. The engine copies
  // texts and bytes at once.
  void ResultText(EngineContext context, const std::string& text);
  void ResultBlob(EngineContext context, const ByteArray& bytes);
  void ResultInt(EngineContext context, int32_t value);
  void ResultInt64(EngineContext context, int64_t value);
  void ResultDouble(EngineContext context, double value);
  void ResultNull(EngineContext context);

 private:
  // Holds lock_ for one operation, with the patience kConnectionWait (see
  // ConnectionLock). held() is false when it could not be had: the operation
  // then returns its failure value, as it does with no connection.
  class Guard {
   public:
    explicit Guard(ConnectionLock& lock) : lock_(lock), held_(lock.Lock(kConnectionWait)) {}
    // For an operation on `stmt`: when the lock cannot be had, the statement
    // has given up and is marked so in `give_ups`.
    Guard(ConnectionLock& lock, StatementGiveUps& give_ups, Statement stmt) : Guard(lock) {
      if (!held_) give_ups.Mark(stmt);
    }
    ~Guard() {
      if (held_) lock_.Unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    bool held() const { return held_; }

   private:
    ConnectionLock& lock_;
    const bool held_;
  };

  // Loads the engine library at `path` when it holds the built engine's bytes
  // and resolves its entry points; false (and nothing changed) otherwise.
  bool LoadEngine(const std::string& path);
  // Execute for SQL already in the engine's UTF-8.
  bool ExecuteUtf8(const ByteArray& sql, std::string* error);
  // Binds `values` to parameters 1..n; false at the first that fails.
  bool BindValues(Statement stmt, const std::vector<SqlValue>& values);
  // Prepare + BindValues; the statement as prepared when a bind fails.
  Statement PrepareBound(const std::string& sql, const std::vector<SqlValue>& values);
  // The engine's text (UTF-8) as GBK; "" for null.
  static std::string FromEngine(const char* text);

  ConnectionLock lock_;
  // The statements that gave up; read before lock_ is waited for, so that a
  // statement that gave up does not wait again.
  StatementGiveUps give_ups_;
  std::atomic<ColumnReadHook> column_read_hook_{nullptr};
  EngineConnection connection_ = nullptr;
  platform::LibraryHandle engine_module_ = nullptr;
  SqliteEngineApi api_;  // entry points of engine_module_; all null while none is loaded
};
