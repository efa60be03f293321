/*
 * Exercises SqliteDatabase, a wrapper over an SQL engine loaded from a library path, across its
 * surface: the failure values it gives without a connection, queries that stand on their first
 * row, typed column reads and bindings, schema helpers, user SQL functions, keyed files, backups,
 * use from two threads at once and adopted handles. Most tests use the OpenDb fixture, which opens
 * a fresh database before each test and closes it after. The last two tests use ConnectionHold to
 * keep another thread inside the engine, so that operations give up, and check what a statement
 * reads afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "store/sqlite_database.h"
#include "support/connection_hold.h"
#include "support/fixture_db.h"

namespace {

// An open in-memory database on the test engine, closed at the end of the test.
class OpenDb : public ::testing::Test {
 protected:
  // An ASSERT failure in SetUp makes gtest skip the test body, so no test runs against an unopened
  // database.
  void SetUp() override { ASSERT_TRUE(db.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE)); }
  void TearDown() override { db.CloseDatabase(); }

  // Runs SQL that must succeed, and on failure reports the SQL with the engine's error text.
  // ASSERT_TRUE in a void helper only returns from Run, so the calling test goes on after a failed
  // Run.
  void Run(const std::string& sql) {
    std::string error;
    ASSERT_TRUE(db.Execute(sql, &error)) << sql << ": " << error;
  }

  SqliteDatabase db;
};

}  // namespace

// Without an open connection every operation gives its failure value and
// calls nothing, never opened, after a failed load and after a close.
TEST(SqliteDatabaseStates, FailureValuesWithoutConnection) {
  // The BackupToFile check below writes its target into this directory.
  FixtureProgramDir dir;  // an empty program directory: no default engine either
  const std::string backup_file = dir.DataPath("backup.db");
  // Each entry names an operation and a predicate that is true only when the operation gave its
  // failure value.
  struct Check {
    const char* operation;
    std::function<bool(SqliteDatabase&)> gives_failure_value;
  };
  // The failure values are null handles and statements, false, 0, -1 for a column index, and empty
  // strings and blobs. Step gives 1, SQLite's generic error code, and Interrupt only has to
  // return.
  const Check checks[] = {
      {"GetHandle", [](SqliteDatabase& db) { return db.GetHandle() == nullptr; }},
      {"CloseDatabase", [](SqliteDatabase& db) { return !db.CloseDatabase(); }},
      {"Execute", [](SqliteDatabase& db) {
         // The string is seeded so the check can tell that a failing Execute leaves it untouched
         // instead of clearing it.
         std::string error = "kept";
         return !db.Execute("create table t (a)", &error) && error == "kept";
       }},
      {"Query", [](SqliteDatabase& db) { return db.Query("select 1") == nullptr; }},
      {"Prepare", [](SqliteDatabase& db) { return db.Prepare("select 1") == nullptr; }},
      {"Finalize", [](SqliteDatabase& db) { return !db.Finalize(nullptr); }},
      {"NextRow", [](SqliteDatabase& db) { return !db.NextRow(nullptr); }},
      {"Step", [](SqliteDatabase& db) { return db.Step(nullptr) == 1; }},
      {"Reset", [](SqliteDatabase& db) { return !db.Reset(nullptr); }},
      {"ColumnText", [](SqliteDatabase& db) { return db.ColumnText(nullptr, 0).empty(); }},
      {"ColumnInt", [](SqliteDatabase& db) { return db.ColumnInt(nullptr, 0) == 0; }},
      {"ColumnBlob", [](SqliteDatabase& db) { return db.ColumnBlob(nullptr, 0).empty(); }},
      {"ColumnIndex", [](SqliteDatabase& db) { return db.ColumnIndex(nullptr, "a") == -1; }},
      {"GetTable", [](SqliteDatabase& db) {
         // Seeded for the same reason: a failing GetTable must keep the caller's table as it was.
         TextTable table = {{"kept"}};
         return !db.GetTable("select 1", &table) && table == TextTable{{"kept"}};
       }},
      {"TableExists", [](SqliteDatabase& db) { return !db.TableExists("sqlite_master"); }},
      {"ListTables", [](SqliteDatabase& db) { return db.ListTables() == nullptr; }},
      {"CreateTable", [](SqliteDatabase& db) { return !db.CreateTable("t", {{"a", kTypeInteger, 0, 0, ""}}); }},
      {"BeginTransaction", [](SqliteDatabase& db) { return !db.BeginTransaction(); }},
      {"AttachDatabase", [](SqliteDatabase& db) { return !db.AttachDatabase("x.db", "x"); }},
      {"Rekey", [](SqliteDatabase& db) { return !db.Rekey("k"); }},
      {"ErrorCode", [](SqliteDatabase& db) { return db.ErrorCode() == 0; }},
      {"ErrorMessage", [](SqliteDatabase& db) { return db.ErrorMessage().empty(); }},
      {"SetBusyTimeout", [](SqliteDatabase& db) { return !db.SetBusyTimeout(10); }},
      {"Changes", [](SqliteDatabase& db) { return db.Changes() == 0; }},
      {"CreateFunction", [](SqliteDatabase& db) {
         // The no-op callback is never run; the check is only that registering it fails.
         return !db.CreateFunction("f", 0, nullptr, [](EngineContext, int, EngineValue*) {}, nullptr, nullptr);
       }},
      {"BackupToFile", [&](SqliteDatabase& db) {
         // Besides the false return, no backup file may appear in the directory.
         return !db.BackupToFile(backup_file) && !std::filesystem::exists(backup_file);
       }},
      {"Interrupt", [](SqliteDatabase& db) {
         // Interrupt returns nothing, so the check passes once the call returns.
         db.Interrupt();
         return true;
       }},
  };
  // Each state brings a fresh SqliteDatabase into one of the connectionless situations.
  struct State {
    const char* name;
    std::function<void(SqliteDatabase&)> reach;
  } states[] = {
      {"never opened", [](SqliteDatabase&) {}},
      {"engine missing", [](SqliteDatabase& db) { EXPECT_FALSE(db.OpenDatabase("", "", false, "/nonexistent.so")); }},
      {"default engine path missing", [](SqliteDatabase& db) { EXPECT_FALSE(db.OpenDatabase()); }},
      {"closed", [](SqliteDatabase& db) {
         // The closed state needs a real open first. An ASSERT here only leaves the lambda, so the
         // checks still run on the object.
         ASSERT_TRUE(db.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
         ASSERT_NE(db.Query("select 1"), nullptr);  // left unfinalized: the close finalizes it
         EXPECT_TRUE(db.CloseDatabase());
       }},
  };
  // Every check runs on its own fresh object in every state: 4 states × 27 checks = 108 objects.
  // One check's side effects therefore cannot reach another.
  for (const State& state : states) {
    for (const Check& check : checks) {
      SqliteDatabase db;
      state.reach(db);
      EXPECT_TRUE(check.gives_failure_value(db)) << check.operation << " when " << state.name;
    }
  }
}

TEST_F(OpenDb, QueryStandsOnTheFirstRowAndConvertsTexts) {
  EXPECT_FALSE(db.LibraryVersion().empty());
  // The non-ASCII table, column names and values show UTF-8 passing through SQL text, bindings and
  // results. The third row has NULL in 繁体 and the quoted '12' in 笔画.
  Run("create table MK_CNWord (Id Integer(10), 汉字 VarChar(2), 繁体 VarChar(2), 笔画 Integer(10))");
  Run("insert into MK_CNWord values (1, '张', '張', 11), (2, '三', '三', 3), (3, '张', NULL, '12')");

  // Query binds the value, runs the statement and returns it standing on the first matching row,
  // so columns can be read before any NextRow. 张 matches rows 1 and 3. Column indexes are 0-based:
  // Id 0, 汉字 1, 繁体 2, 笔画 3.
  Statement stmt = db.Query("select * from MK_CNWord where 汉字=? order by Id", {SqlValue::Text("张")});
  ASSERT_NE(stmt, nullptr);
  EXPECT_EQ(db.ColumnText(stmt, 2), "張");
  EXPECT_EQ(db.ColumnInt(stmt, 3), 11);
  EXPECT_EQ(db.ColumnText(stmt, 3), "11");  // the engine's text form of an integer
  // Index 4 is one past the four columns.
  EXPECT_EQ(db.ColumnText(stmt, 4), "");    // past the last column
  // This moves to the row with Id 3.
  ASSERT_TRUE(db.NextRow(stmt));
  EXPECT_EQ(db.ColumnText(stmt, 2), "");  // NULL
  EXPECT_EQ(db.ColumnInt(stmt, 3), 12);   // a text of digits
  // There is no third match, so NextRow gives false, and reads after the end give "".
  EXPECT_FALSE(db.NextRow(stmt));
  EXPECT_EQ(db.ColumnText(stmt, 1), "");
  EXPECT_TRUE(db.Finalize(stmt));

  // No row: still a statement, reading "" and 0.
  stmt = db.Query("select * from MK_CNWord where 汉字=?", {SqlValue::Text("李")});
  ASSERT_NE(stmt, nullptr);
  EXPECT_EQ(db.ColumnText(stmt, 1), "");
  EXPECT_EQ(db.ColumnInt(stmt, 0), 0);
  EXPECT_FALSE(db.NextRow(stmt));
  EXPECT_TRUE(db.Finalize(stmt));

  // A value is bound, never pasted: a quote in it is just a character.
  stmt = db.Query("select count(*) from MK_CNWord where 汉字=?", {SqlValue::Text("' or ''='")});
  // The quote string is compared as a plain value and matches no 汉字, so count(*) is 0 rather than
  // the number of rows.
  EXPECT_EQ(db.ColumnInt(stmt, 0), 0);
  db.Finalize(stmt);

  // Empty SQL yields no statement, just as SQL naming a missing table does.
  EXPECT_EQ(db.Query(""), nullptr);
  EXPECT_EQ(db.Query("select * from 不存在"), nullptr);
  std::string error;
  // The engine's message reaches both the out-parameter and ErrorMessage. ErrorCode gives 1,
  // SQLite's generic error.
  EXPECT_FALSE(db.Execute("select * from 不存在", &error));
  EXPECT_EQ(error, "no such table: 不存在");
  EXPECT_EQ(db.ErrorMessage(), "no such table: 不存在");
  EXPECT_EQ(db.ErrorCode(), 1);
  // A successful Execute clears the error string. Without a connection, by contrast, the string is
  // left as it was.
  EXPECT_TRUE(db.Execute("select 1", &error));
  EXPECT_EQ(error, "");
}

TEST_F(OpenDb, TypedColumnsBindingsAndSteps) {
  Run("create table t (i Integer, r Double, b Blob, s VarChar(5))");
  // Prepare compiles without running, and StatementSql hands the original text back.
  Statement insert = db.Prepare("insert into t values (?, ?, ?, ?)");
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(db.StatementSql(insert), "insert into t values (?, ?, ?, ?)");
  // The length is passed explicitly so the embedded NUL and the "b" after it are kept.
  const ByteArray blob("a\0b", 3);
  // Only parameter 3 is bound, so the other three columns of the first row are NULL.
  EXPECT_TRUE(db.BindBlob(insert, 3, blob));
  // 101 is SQLite's done code: an insert yields no row. Changes then counts the one inserted row.
  EXPECT_EQ(db.Step(insert), 101);
  EXPECT_EQ(db.Changes(), 1);
  // Reset rewinds the statement and ClearBindings turns every parameter to NULL, so the second
  // Step inserts a row that is all NULL.
  EXPECT_TRUE(db.Reset(insert));
  EXPECT_TRUE(db.ClearBindings(insert));
  EXPECT_EQ(db.Step(insert), 101);
  EXPECT_TRUE(db.Finalize(insert));
  // Only the all-NULL row has a null b, so only it gets the large integer, the double and the
  // text.
  Run("update t set i = 5000000000, r = 2.5, s = '汉' where b is null");

  // `b is null` is 0 for the blob row, so that row comes first.
  Statement stmt = db.Query("select i, r, b, s from t order by b is null");
  ASSERT_NE(stmt, nullptr);
  EXPECT_EQ(db.ColumnBlob(stmt, 2), blob);
  // The text read of the blob stops at its NUL, giving "a" from the 3-byte value.
  EXPECT_EQ(db.ColumnText(stmt, 2), "a");  // cut at the NUL
  // Column i of the blob row is NULL, and 5 is SQLite's NULL type code.
  EXPECT_EQ(db.ColumnType(stmt, 0), 5);    // NULL
  EXPECT_EQ(db.DataCount(stmt), 4);
  ASSERT_TRUE(db.NextRow(stmt));
  // 5000000000 exceeds 32 bits, so it is read through ColumnInt64; type 1 is SQLite's integer
  // code.
  EXPECT_EQ(db.ColumnInt64(stmt, 0), 5000000000LL);
  EXPECT_EQ(db.ColumnType(stmt, 0), 1);
  EXPECT_DOUBLE_EQ(db.ColumnDouble(stmt, 1), 2.5);
  EXPECT_FLOAT_EQ(db.ColumnFloat(stmt, 1), 2.5f);
  // '汉' takes 3 bytes in UTF-8.
  EXPECT_EQ(db.ColumnBytes(stmt, 3), 3);  // UTF-8 inside the engine
  EXPECT_EQ(db.ColumnText(stmt, 3), "汉");
  EXPECT_EQ(db.ColumnDeclType(stmt, 3), "VarChar(5)");
  EXPECT_EQ(db.ColumnTableName(stmt, 3), "t");
  EXPECT_EQ(db.ColumnDatabaseName(stmt, 3), "main");
  EXPECT_FALSE(db.NextRow(stmt));
  // Once past the last row the statement has no data columns, so DataCount gives 0.
  EXPECT_EQ(db.DataCount(stmt), 0);
  EXPECT_TRUE(db.Finalize(stmt));
}

TEST_F(OpenDb, ColumnIndexFindsTheFirstExactName) {
  Statement stmt = db.Prepare("select 1 as x, 2 as 汉字, 3 as x, 4 as Y");
  ASSERT_NE(stmt, nullptr);
  EXPECT_EQ(db.ColumnCount(stmt), 4);
  EXPECT_EQ(db.ColumnName(stmt, 1), "汉字");
  // Two columns are named x; the lookup returns the first, index 0.
  EXPECT_EQ(db.ColumnIndex(stmt, "x"), 0);
  EXPECT_EQ(db.ColumnIndex(stmt, "汉字"), 1);
  EXPECT_EQ(db.ColumnIndex(stmt, "Y"), 3);
  EXPECT_EQ(db.ColumnIndex(stmt, "y"), -1);  // case-sensitive
  EXPECT_EQ(db.ColumnIndex(stmt, "z"), -1);
  db.Finalize(stmt);
  // The statement is only prepared, never run; it has zero result columns, so every lookup gives
  // -1.
  stmt = db.Prepare("create table t (a)");  // a statement without result columns
  EXPECT_EQ(db.ColumnIndex(stmt, "a"), -1);
  db.Finalize(stmt);
}

TEST_F(OpenDb, GetTableCopiesTheDataRows) {
  Run("create table t (名 VarChar(2), n Integer)");
  Run("insert into t values ('张', 1), (NULL, 2)");
  TextTable table;
  int rows = -1, columns = -1;
  std::string error = "x";
  // GetTable copies only the data rows, with no header row, into the table, sets the row and
  // column counts and clears the error text.
  ASSERT_TRUE(db.GetTable("select * from t order by n", &table, &rows, &columns, &error));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 2);
  // The NULL name comes back as "".
  EXPECT_EQ(table, (TextTable{{"张", "1"}, {"", "2"}}));
  EXPECT_EQ(error, "");

  // No rows: false, the array untouched, the counts the engine's.
  EXPECT_FALSE(db.GetTable("select * from t where n > 5", &table, &rows, &columns, &error));
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(table.size(), 2u);

  // A failing query reports the engine's message and also leaves the table alone.
  EXPECT_FALSE(db.GetTable("select * from 无", &table, &rows, &columns, &error));
  EXPECT_EQ(error, "no such table: 无");
  EXPECT_EQ(table.size(), 2u);
}

TEST_F(OpenDb, SchemaOperationsOnTheEngine) {
  std::string error;
  // The engine refuses a table without columns and says why.
  EXPECT_FALSE(db.CreateTable("empty", {}, &error));
  EXPECT_NE(error.find("syntax error"), std::string::npos) << error;

  // Each column spec gives name, type, size, flags and extra text. The ListTables output below
  // shows how sizes are written into the schema.
  ASSERT_TRUE(db.CreateTable("t", {{"a", kTypeInteger, 10, 0, ""}, {"b", kTypeVarChar, 5, 0, ""}}, &error)) << error;
  // The flags add Not Null, and the extra text supplies the default. Inserting only `a` in the
  // next line therefore gives c the value 7 and b NULL.
  ASSERT_TRUE(db.AddColumn("t", {"c", kTypeInteger, 0, kNotNull | kWithDefault, "Default 7"}, &error)) << error;
  ASSERT_TRUE(db.Execute("insert into t (a) values (1)"));
  ASSERT_TRUE(db.CreateIndex("ia", "t", "a", &error)) << error;
  ASSERT_TRUE(db.CreateView("v", "select a, c from t", false, &error)) << error;
  // The trigger sets b to 'u' after any update of column a on t.
  ASSERT_TRUE(db.CreateTrigger("t", "tr", "update t set b = 'u' where a = new.a;", kTriggerUpdateOf, "a",
                               kTriggerAfter, false, &error))
      << error;
  // A table whose name holds a quote: listings bind the name, so it is found
  // and cannot change the statement.
  ASSERT_TRUE(db.Execute("create table \"it's\" (x)"));

  TextTable table;
  ASSERT_TRUE(db.GetTable("select * from v", &table));
  // The view shows a = 1 and c at its default 7.
  EXPECT_EQ(table, (TextTable{{"1", "7"}}));
  ASSERT_TRUE(db.Execute("update t set a = 2"));
  ASSERT_TRUE(db.GetTable("select b from t", &table));
  EXPECT_EQ(table, (TextTable{{"u"}}));  // the trigger ran

  // TableExists finds the quoted name. It does not match the injection-shaped text, nor view v,
  // which is not a table.
  EXPECT_TRUE(db.TableExists("t"));
  EXPECT_TRUE(db.TableExists("it's"));
  EXPECT_FALSE(db.TableExists("x' or '1'='1"));
  EXPECT_FALSE(db.TableExists("v"));

  // Steps a listing statement while Step gives 100, SQLite's row code, and joins the name and SQL
  // columns; then finalizes it. The listings come back unstepped, unlike Query, since the first
  // Step here must yield the first row.
  auto names = [&](Statement stmt) {
    std::vector<std::string> found;
    while (db.Step(stmt) == 100) found.push_back(db.ColumnText(stmt, 0) + "|" + db.ColumnText(stmt, 1));
    db.Finalize(stmt);
    return found;
  };
  // Both tables are listed with their stored SQL. The added column appears appended as ", c
  // Integer  Not Null Default 7".
  EXPECT_EQ(names(db.ListTables()),
            (std::vector<std::string>{
                "t|CREATE TABLE t (a Integer(10),b VarChar(5), c Integer  Not Null Default 7)",
                "it's|CREATE TABLE \"it's\" (x)"}));
  EXPECT_EQ(names(db.ListIndexes("t")), (std::vector<std::string>{"ia|CREATE INDEX ia on t(a)"}));
  EXPECT_EQ(names(db.ListViews()), (std::vector<std::string>{"v|CREATE VIEW v AS select a, c from t"}));
  EXPECT_EQ(names(db.ListTriggers("t")),
            (std::vector<std::string>{"tr|CREATE TRIGGER tr AFTER UPDATE OF a ON t BEGIN update t set b = 'u' "
                                      "where a = new.a; END"}));
  // The quoted table has no index, and listing with its name still succeeds.
  EXPECT_TRUE(names(db.ListIndexes("it's")).empty());

  EXPECT_TRUE(db.DropTrigger("tr", &error));
  EXPECT_TRUE(db.DropView("v", &error));
  EXPECT_TRUE(db.DropIndex("ia", &error));
  EXPECT_TRUE(db.RenameTable("t", "t2", &error));
  EXPECT_TRUE(db.TableExists("t2"));
  EXPECT_TRUE(db.DropTable("t2", &error));
  // The second drop of the same table succeeds as well.
  EXPECT_TRUE(db.DropTable("t2", &error));  // "if exists"
  EXPECT_FALSE(db.TableExists("t2"));
  // Dropping the already dropped view fails with the engine's message.
  EXPECT_FALSE(db.DropView("v", &error));
  EXPECT_EQ(error, "no such view: v");
  EXPECT_TRUE(db.Vacuum(&error));
}

namespace {

// The callbacks are plain functions that receive only the engine context, so they reach the
// database through this pointer. The test that registers them sets it first and clears it after.
SqliteDatabase* function_db = nullptr;

// echo(x): x back as text, through the class's value and result access.
void Echo(EngineContext context, int argc, EngineValue* values) {
  // Echo checks that the user data given at registration is the database itself, and that it got
  // one argument. Otherwise it returns NULL, which would show up in the expected results.
  if (function_db->UserData(context) != function_db || argc != 1) {
    function_db->ResultNull(context);
    return;
  }
  function_db->ResultText(context, function_db->ValueText(values[0]));
}

// bytes(x): the argument's byte length; twice(x): 2x as a 64-bit integer.
void Bytes(EngineContext context, int, EngineValue* values) {
  // Bytes and Twice are registered with null user data, so they do not check it.
  function_db->ResultInt(context, function_db->ValueBytes(values[0]));
}
void Twice(EngineContext context, int, EngineValue* values) {
  // The argument is read as 64 bits, so 3000000000 doubles to 6000000000 without overflow.
  function_db->ResultInt64(context, 2 * function_db->ValueInt64(values[0]));
}

}  // namespace

TEST_F(OpenDb, SqlFunctionsSeeValuesAndSetResults) {
  function_db = &db;
  ASSERT_TRUE(db.CreateFunction("echo", 1, &db, Echo, nullptr, nullptr));
  ASSERT_TRUE(db.CreateFunction("bytes", 1, nullptr, Bytes, nullptr, nullptr));
  ASSERT_TRUE(db.CreateFunction("twice", 1, nullptr, Twice, nullptr, nullptr));
  TextTable table;
  // The expected row: echo returns its text unchanged, length(echo('abc')) is 3, 'abc' is 3 bytes
  // and '汉' is 3 UTF-8 bytes. twice gives 6000000000, and echo(1) comes back as text because Echo
  // returns the argument's text form.
  ASSERT_TRUE(db.GetTable("select echo('张三'), length(echo('abc')), bytes('abc'), bytes(echo('汉')), "
                          "twice(3000000000), typeof(echo(1))",
                          &table));
  EXPECT_EQ(table, (TextTable{{"张三", "3", "3", "3", "6000000000", "text"}}));
  // This clears the global so no later code sees a pointer to this fixture's database.
  function_db = nullptr;
}

TEST_F(OpenDb, KeyedFileOpensOnlyWithItsKey) {
  FixtureProgramDir dir;
  const std::string file = dir.DataPath("keyed.db");
  {
    SqliteDatabase writer;
    // The key holds a colon, a quote and a dot, to show it is passed byte for byte.
    ASSERT_TRUE(writer.OpenDatabase(file, "k1:'.", true, NAMESMITH_TEST_ENGINE));
    ASSERT_TRUE(writer.Execute("create table t (a); insert into t values ('张')"));
    writer.CloseDatabase();
  }
  struct Case {
    std::string key;
    bool readable;
  } cases[] = {{"k1:'.", true}, {"k1", false}, {"", false}};
  for (const Case& c : cases) {
    SqliteDatabase reader;
    // Opening succeeds with any key. A wrong key only shows at the first read, as a null statement
    // and the engine's message.
    ASSERT_TRUE(reader.OpenDatabase(file, c.key, false, NAMESMITH_TEST_ENGINE));
    Statement stmt = reader.Query("select a from t");
    EXPECT_EQ(stmt != nullptr, c.readable) << c.key;
    // On a null statement ColumnText gives "", so this line also runs in the unreadable cases.
    EXPECT_EQ(reader.ColumnText(stmt, 0), c.readable ? "张" : "");
    if (!c.readable) {
      EXPECT_EQ(reader.ErrorMessage(), "file is encrypted or is not a database");
    }
    reader.Finalize(stmt);
    reader.CloseDatabase();
  }
  // This engine does not hand a keyed in-memory database's key to an
  // attached file: without a key of its own the attach cannot read it.
  std::string error;
  SqliteDatabase keyed;
  ASSERT_TRUE(keyed.OpenDatabase("", "k1:'.", false, NAMESMITH_TEST_ENGINE));
  // The attach passes no key, and the in-memory database's key is not used for the file, so the
  // attach fails.
  EXPECT_FALSE(keyed.AttachDatabase(file, "other", &error));
  EXPECT_EQ(error, "file is encrypted or is not a database");
  keyed.CloseDatabase();
  // The attach names the key, byte for byte, quote included.
  EXPECT_FALSE(db.AttachDatabase(file, "other", &error, "k1"));
  EXPECT_EQ(error, "file is encrypted or is not a database");
  ASSERT_TRUE(db.AttachDatabase(file, "other", &error, "k1:'.")) << error;
  TextTable table;
  ASSERT_TRUE(db.GetTable("select a from other.t", &table));
  EXPECT_EQ(table, (TextTable{{"张"}}));
  EXPECT_TRUE(db.DetachDatabase("other", &error)) << error;
}

TEST(SqliteDatabaseBackup, BackupToFileReportsProgressToTheEnd) {
  FixtureProgramDir dir;
  // A plain and a keyed in-memory database (the name database is keyed).
  for (const std::string key : {"", "backup-key"}) {
    SqliteDatabase db;
    ASSERT_TRUE(db.OpenDatabase("", key, false, NAMESMITH_TEST_ENGINE));
    // 300 rows of 500-character strings make about 150000 bytes. The backup therefore spans many
    // pages and reports progress more than once.
    ASSERT_TRUE(db.Execute("create table t (n Integer, s Text);"
                           "with recursive c(n) as (select 1 union all select n + 1 from c where n < 300) "
                           "insert into t select n, printf('%.500c', 'x') from c"));
    // The rounds write backup.db and backupbackup-key.db.
    const std::string file = dir.DataPath("backup" + key + ".db");
    std::vector<std::pair<int, int>> calls;
    ASSERT_TRUE(db.BackupToFile(file, [&](int remaining, int pages) { calls.emplace_back(remaining, pages); }))
        << key;
    // Progress is reported as (remaining, total pages). It must end at 0 remaining, start higher
    // and keep the same total throughout.
    ASSERT_GT(calls.size(), 1u) << key;
    EXPECT_EQ(calls.back().first, 0) << key;
    EXPECT_GT(calls.front().first, calls.back().first) << key;
    EXPECT_EQ(calls.front().second, calls.back().second) << key;
    // A target in a missing folder fails, and so does an unknown schema name.
    EXPECT_FALSE(db.BackupToFile(dir.DataPath("no/such/folder.db")));
    EXPECT_FALSE(db.BackupToFile(dir.DataPath("other.db"), {}, "nosuchschema"));
    db.CloseDatabase();

    SqliteDatabase copy;
    // Both copies open with an empty key, so the backup of the keyed database is expected to be
    // readable without one.
    ASSERT_TRUE(copy.OpenDatabase(file, "", false, NAMESMITH_TEST_ENGINE));
    TextTable table;
    EXPECT_TRUE(copy.GetTable("select count(*), sum(length(s)) from t", &table)) << copy.ErrorMessage();
    // 300 rows × 500 characters = 150000.
    EXPECT_EQ(table, (TextTable{{"300", "150000"}})) << key;
    copy.CloseDatabase();
  }
}

TEST_F(OpenDb, TwoThreadsQueryingAtOnceGetTheirOwnRows) {
  Run("create table t (k Integer, v Text)");
  // This makes rows k = 1..300 with v = 'v' || k.
  Run("with recursive c(n) as (select 1 union all select n + 1 from c where n < 300) "
      "insert into t select n, 'v' || n from c");
  // Both threads count every mismatch here. A failed read never stops a thread, so all rounds run.
  std::atomic<int> wrong{0};
  auto reader = [&](int first) {
    for (int round = 0; round < 300; ++round) {
      // Thread a starts at keys 1..100 and thread b at 101..200. Each round reads three
      // consecutive rows, e.g. key 5 reads v5, v6, v7; the highest read is 202, below 300.
      int key = first + round % 100;
      Statement stmt = db.Query("select v, k from t where k >= ? order by k", {SqlValue::Int(key)});
      for (int expected = key; expected < key + 3; ++expected) {
        if (db.ColumnText(stmt, 0) != "v" + std::to_string(expected) || db.ColumnInt(stmt, 1) != expected) ++wrong;
        db.NextRow(stmt);
      }
      // A Finalize that fails also counts as wrong.
      if (!db.Finalize(stmt)) ++wrong;
    }
  };
  std::thread a(reader, 1);
  std::thread b(reader, 101);
  a.join();
  b.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(SqliteDatabaseHandles, AttachHandleAdoptsAConnection) {
  SqliteDatabase owner;
  ASSERT_TRUE(owner.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  ASSERT_TRUE(owner.Execute("create table t (a); insert into t values (7)"));

  SqliteDatabase adopter;
  // A null handle is refused.
  EXPECT_FALSE(adopter.AttachHandle(nullptr));
  std::string missing = "/nonexistent/libsqlcipher.so";
  // A valid handle is still refused when the engine path does not exist.
  EXPECT_FALSE(adopter.AttachHandle(owner.GetHandle(), &missing));
  std::string path = NAMESMITH_TEST_ENGINE;
  ASSERT_TRUE(adopter.AttachHandle(owner.GetHandle(), &path));
  // After adoption both objects share the one connection, and the adopter reads the owner's table.
  EXPECT_EQ(adopter.GetHandle(), owner.GetHandle());
  Statement stmt = adopter.Query("select a from t");
  EXPECT_EQ(adopter.ColumnInt(stmt, 0), 7);
  adopter.Finalize(stmt);

  // Without a path the default one is tried and written back.
  FixtureProgramDir dir;
  std::string written;
  // An empty path makes AttachHandle try the default engine path in the program directory and
  // write that path back. The fixture directory has no engine, so the attach fails.
  EXPECT_FALSE(SqliteDatabase().AttachHandle(owner.GetHandle(), &written));
  EXPECT_EQ(written, dir.Path() + "/libsqlcipher.so");

  // One of the two closes the shared connection; the other only forgets it
  // (its destructor neither closes nor unloads).
  EXPECT_TRUE(adopter.CloseDatabase());
}

namespace {

// Holds the connection from another thread for the object's lifetime, as a
// query that does not return does.
class HeldConnection {
 public:
  // Registration comes first, because Start's query calls namesmith_hold. Start returns only once
  // the holding thread is inside the engine. When hold_ is destroyed, its destructor releases the
  // connection and waits for the thread.
  explicit HeldConnection(SqliteDatabase& db) {
    EXPECT_TRUE(ConnectionHold::Register(db));
    hold_.Start(db);
  }

 private:
  ConnectionHold hold_;
};

}  // namespace

// Once an operation of a statement standing on a row gives up (another
// thread held the connection for the whole patience), the statement reads
// as having found no row, whatever reads it later, until it is reset: a
// caller sees the whole row or none, never a row with columns missing.
TEST_F(OpenDb, AStatementThatGaveUpFindsNoRowUntilReset) {
  Run("create table t (s Text, i Integer, l Integer, d Double, b Blob)");
  Run("insert into t values ('张', 7, 5000000000, 2.5, x'610062'), ('李', 8, 6000000000, 3.5, x'63')");
  struct Read {
    const char* name;
    // True when the read found a value of the first row (or a row).
    std::function<bool(SqliteDatabase&, Statement)> found;
  };
  // Each predicate is true only when it reads the first row's value: '张' is 3 bytes, type 1 is
  // SQLite's integer code, and a row has 5 data columns.
  const Read reads[] = {
      {"ColumnText", [](SqliteDatabase& db, Statement s) { return db.ColumnText(s, 0) == "张"; }},
      {"ColumnInt", [](SqliteDatabase& db, Statement s) { return db.ColumnInt(s, 1) == 7; }},
      {"ColumnInt64", [](SqliteDatabase& db, Statement s) { return db.ColumnInt64(s, 2) == 5000000000LL; }},
      {"ColumnDouble", [](SqliteDatabase& db, Statement s) { return db.ColumnDouble(s, 3) == 2.5; }},
      {"ColumnFloat", [](SqliteDatabase& db, Statement s) { return db.ColumnFloat(s, 3) == 2.5f; }},
      {"ColumnBlob", [](SqliteDatabase& db, Statement s) { return db.ColumnBlob(s, 4) == ByteArray("a\0b", 3); }},
      {"ColumnBytes", [](SqliteDatabase& db, Statement s) { return db.ColumnBytes(s, 0) == 3; }},
      {"ColumnType", [](SqliteDatabase& db, Statement s) { return db.ColumnType(s, 1) == 1; }},
      {"DataCount", [](SqliteDatabase& db, Statement s) { return db.DataCount(s) == 5; }},
      {"NextRow", [](SqliteDatabase& db, Statement s) { return db.NextRow(s); }},
  };
  // One statement per read, each on the first row; and one that nothing touches.
  std::vector<Statement> statements;
  // Makes one statement per read plus one more, each already on the first row; the last one is the
  // untouched statement.
  for (size_t i = 0; i <= std::size(reads); ++i) statements.push_back(db.Query("select * from t order by i"));
  const Statement untouched = statements.back();
  {
    // While the connection is held, each read is run once on its own statement and must give up.
    HeldConnection held(db);
    for (size_t i = 0; i < std::size(reads); ++i)
      EXPECT_FALSE(reads[i].found(db, statements[i])) << reads[i].name << " did not give up";
  }
  // After the hold ends, every read on a statement that gave up still finds nothing, and Step
  // gives 101, SQLite's done code.
  for (size_t i = 0; i < std::size(reads); ++i) {
    for (const Read& read : reads)
      EXPECT_FALSE(read.found(db, statements[i])) << read.name << " after " << reads[i].name << " gave up";
    EXPECT_EQ(db.Step(statements[i]), 101) << "after " << reads[i].name << " gave up";
  }
  // Giving up marks only the statement involved; the untouched one still reads the whole first
  // row.
  for (const Read& read : reads) EXPECT_TRUE(read.found(db, untouched)) << read.name << " of the untouched one";
  for (size_t i = 0; i < std::size(reads); ++i) {
    // Reset clears the gave-up state: Step gives 100 again and every read sees the first row.
    ASSERT_TRUE(db.Reset(statements[i]));
    ASSERT_EQ(db.Step(statements[i]), 100);
    for (const Read& read : reads)
      EXPECT_TRUE(read.found(db, statements[i])) << read.name << " after " << reads[i].name << " was reset";
  }
  for (Statement stmt : statements) EXPECT_TRUE(db.Finalize(stmt));
}

// A statement whose Finalize gave up is left open in the engine; the close
// finalizes it, and the engine then closes the connection.
TEST_F(OpenDb, CloseFinalizesStatementsLeftOpen) {
  Statement stmt = db.Query("select 1");
  ASSERT_NE(stmt, nullptr);
  {
    HeldConnection held(db);
    // Finalize gives up while the connection is held, leaving the statement open in the engine.
    EXPECT_FALSE(db.Finalize(stmt));
  }
  EXPECT_TRUE(db.CloseDatabase());
}
