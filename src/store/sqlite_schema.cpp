/*
 * Schema and transaction helpers of SqliteDatabase. Each one builds SQL text and hands it to
 * Prepare, PrepareBound, Query or Execute. The listing methods return a prepared Statement over
 * sqlite_master, and the caller steps it and finalizes it. The create, drop and rename methods
 * splice the given names and clauses into the SQL as they stand, without quoting. They report
 * success through Execute's result and its error text.
 */
#include "store/sqlite_database.h"

#include "store/schema_statements.h"
#include "store/sqlite_engine_codes.h"

using namespace sqlite_engine;

Statement SqliteDatabase::ListTables() {
  // sqlite_sequence is the engine's own table for autoincrement counters, so it is left out of the
  // user's tables.
  return Prepare("select tbl_name,sql from sqlite_master where type='table' and tbl_name<>'sqlite_sequence'");
}

Statement SqliteDatabase::ListIndexes(const std::string& table) {
  Guard guard(lock_);
  if (!guard.held()) return nullptr;
  // The table name is bound as a parameter here, not spliced into the text. A guard that is not
  // held gives a null Statement.
  return PrepareBound("select name,sql from sqlite_master where type='index' and tbl_name=?",
                      {SqlValue::Text(table)});
}

Statement SqliteDatabase::ListViews() { return Prepare("select name,sql from sqlite_master where type='view'"); }

Statement SqliteDatabase::ListTriggers(const std::string& table) {
  Guard guard(lock_);
  if (!guard.held()) return nullptr;
  return PrepareBound("select name,sql from sqlite_master where type='trigger' and tbl_name=?",
                      {SqlValue::Text(table)});
}

bool SqliteDatabase::TableExists(const std::string& table) {
  Guard guard(lock_);
  if (!guard.held()) return false;
  // count(*) yields exactly one row, so a nonzero first column means a table of that name exists.
  // The statement is finalized before the method returns.
  Statement stmt = Query("select count(*) from sqlite_master where type='table' and tbl_name=?",
                         {SqlValue::Text(table)});
  if (stmt == nullptr) return false;
  bool exists = ColumnInt(stmt, 0) != 0;
  Finalize(stmt);
  return exists;
}

bool SqliteDatabase::CreateTable(const std::string& table, const std::vector<ColumnDef>& columns,
                                 std::string* error) {
  return Execute(CreateTableSql(table, columns), error);
}

bool SqliteDatabase::DropTable(const std::string& table, std::string* error) {
  // "if exists" makes dropping a missing table succeed instead of failing.
  return Execute("drop table if exists " + table, error);
}

bool SqliteDatabase::RenameTable(const std::string& table, const std::string& new_name, std::string* error) {
  return Execute("alter table " + table + " rename to " + new_name, error);
}

bool SqliteDatabase::AddColumn(const std::string& table, const ColumnDef& column, std::string* error) {
  return Execute(AddColumnSql(table, column), error);
}

bool SqliteDatabase::CreateIndex(const std::string& index, const std::string& table, const std::string& columns,
                                 std::string* error) {
  // columns is a raw column list put between parentheses. For example, index "i", table "t" and
  // columns "a,b" give "create index if not exists i on t(a,b)".
  return Execute("create index if not exists " + index + " on " + table + "(" + columns + ")", error);
}

bool SqliteDatabase::DropIndex(const std::string& index, std::string* error) {
  return Execute("drop index if exists " + index, error);
}

bool SqliteDatabase::CreateView(const std::string& view, const std::string& select, bool temporary,
                                std::string* error) {
  // For example, temporary true, view "v" and select "select 1" give "CREATE TEMPORARY VIEW v AS
  // select 1".
  return Execute(std::string("CREATE ") + (temporary ? "TEMPORARY " : "") + "VIEW " + view + " AS " + select, error);
}

bool SqliteDatabase::DropView(const std::string& view, std::string* error) {
  // There is no "if exists" here, so dropping a view that does not exist fails and fills error.
  return Execute("DROP VIEW " + view, error);
}

bool SqliteDatabase::CreateTrigger(const std::string& table, const std::string& trigger, const std::string& body,
                                   int32_t event, const std::string& columns, int32_t timing, bool temporary,
                                   std::string* error) {
  return Execute(CreateTriggerSql(table, trigger, body, event, columns, timing, temporary), error);
}

bool SqliteDatabase::DropTrigger(const std::string& trigger, std::string* error) {
  return Execute("DROP TRIGGER " + trigger, error);
}

// No error text is requested for these three. Each one returns only whether Execute succeeded.
bool SqliteDatabase::BeginTransaction() { return Execute("BEGIN"); }
bool SqliteDatabase::CommitTransaction() { return Execute("COMMIT"); }
bool SqliteDatabase::RollbackTransaction() { return Execute("ROLLBACK"); }
