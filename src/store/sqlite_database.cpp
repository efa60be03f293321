#include "store/sqlite_database.h"

#include "platform/native_path.h"
#include "platform/program_dir.h"
#include "store/schema_statements.h"

namespace {

// The engine's result codes and markers that the class relies on.
constexpr int kSqliteOk = 0;
constexpr int kSqliteError = 1;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteRow = 100;
constexpr int kOpenReadWrite = 0x2;
constexpr int kOpenCreate = 0x4;
constexpr int kAnyTextEncoding = 5;
constexpr int kBackupPagesPerStep = 5;
constexpr int kBackupBusyWaitMs = 250;
// The engine copies data handed over with this marker at once, so the
// caller's buffer (often a converted temporary) may go away right after.
const SqliteEngineApi::Destructor kTransient = reinterpret_cast<SqliteEngineApi::Destructor>(-1);

std::string DefaultEnginePath() { return platform::ProgramDirectory() + "/libsqlcipher.so"; }

// The byte count of a converted text without its terminating NUL.
int TextLength(const ByteArray& utf8) { return utf8.empty() ? 0 : static_cast<int>(utf8.size()) - 1; }

// An SQL string literal: the text between single quotes, each quote doubled.
std::string QuoteLiteral(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

// An SQL blob literal X'..' of the bytes: reaches the engine byte for byte,
// untouched by the text conversion.
std::string BlobLiteral(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string literal = "X'";
  for (unsigned char c : bytes) {
    literal += kHex[c >> 4];
    literal += kHex[c & 0xF];
  }
  return literal + "'";
}

}  // namespace

using Guard = std::lock_guard<std::recursive_mutex>;

std::string SqliteDatabase::FromEngine(const char* text) {
  if (text == nullptr) return std::string();
  return Utf8ToGbk(ByteArray(text));
}

bool SqliteDatabase::LoadEngine(const std::string& path) {
  platform::LibraryHandle module = platform::LoadLibraryAt(path);
  if (module == nullptr) return false;
  engine_module_ = module;
  api_ = ResolveEngineApi(module);
  return true;
}

// ---- Connection ---------------------------------------------------------

EngineConnection SqliteDatabase::GetHandle() {
  Guard guard(lock_);
  return connection_;
}

bool SqliteDatabase::AttachHandle(EngineConnection handle, std::string* engine_path) {
  Guard guard(lock_);
  if (handle == nullptr) return false;
  std::string path = engine_path != nullptr ? *engine_path : std::string();
  if (path.empty()) {
    path = DefaultEnginePath();
    if (engine_path != nullptr) *engine_path = path;
  }
  if (!LoadEngine(path)) return false;
  connection_ = handle;
  return true;
}

bool SqliteDatabase::OpenDatabase(const std::string& file, const std::string& key, bool create,
                                  const std::string& engine_path) {
  Guard guard(lock_);
  if (!LoadEngine(engine_path.empty() ? DefaultEnginePath() : engine_path)) return false;
  if (api_.open_v2 == nullptr) return false;
  const std::string name = platform::NativePath(file.empty() ? std::string(":memory:") : file);
  int flags = create ? (kOpenReadWrite | kOpenCreate) : kOpenReadWrite;
  int rc = api_.open_v2(name.c_str(), &connection_, flags, nullptr);
  if (rc == kSqliteOk && !key.empty() && api_.key != nullptr)
    api_.key(connection_, key.data(), static_cast<int>(key.size()));
  return rc == kSqliteOk;
}

bool SqliteDatabase::CloseDatabase() {
  Guard guard(lock_);
  if (connection_ == nullptr) return false;
  int rc = api_.close != nullptr ? api_.close(connection_) : kSqliteError;
  connection_ = nullptr;
  platform::FreeLibraryHandle(engine_module_);
  engine_module_ = nullptr;
  api_ = SqliteEngineApi();
  return rc == kSqliteOk;
}

bool SqliteDatabase::Rekey(const std::string& key) {
  Guard guard(lock_);
  if (api_.rekey == nullptr || connection_ == nullptr) return false;
  return api_.rekey(connection_, key.data(), static_cast<int>(key.size())) == kSqliteOk;
}

int SqliteDatabase::ErrorCode() {
  Guard guard(lock_);
  if (api_.errcode == nullptr || connection_ == nullptr) return 0;
  return api_.errcode(connection_);
}

std::string SqliteDatabase::ErrorMessage() {
  Guard guard(lock_);
  if (api_.errmsg == nullptr || connection_ == nullptr) return std::string();
  return FromEngine(api_.errmsg(connection_));
}

std::string SqliteDatabase::LibraryVersion() {
  Guard guard(lock_);
  if (api_.libversion == nullptr) return std::string();
  const char* version = api_.libversion();
  return version != nullptr ? std::string(version) : std::string();
}

bool SqliteDatabase::SetBusyTimeout(int milliseconds) {
  Guard guard(lock_);
  if (api_.busy_timeout == nullptr || connection_ == nullptr) return false;
  return api_.busy_timeout(connection_, milliseconds) == kSqliteOk;
}

// ---- Statements -----------------------------------------------------------

Statement SqliteDatabase::Prepare(const std::string& sql) {
  Guard guard(lock_);
  if (api_.prepare_v2 == nullptr || connection_ == nullptr) return nullptr;
  ByteArray utf8 = GbkToUtf8(sql);
  void* stmt = nullptr;
  if (api_.prepare_v2(connection_, utf8.c_str(), -1, &stmt, nullptr) != kSqliteOk) {
    Finalize(stmt);
    return nullptr;
  }
  return stmt;
}

std::string SqliteDatabase::StatementSql(Statement stmt) {
  Guard guard(lock_);
  if (api_.sql == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.sql(stmt));
}

bool SqliteDatabase::BindBlob(Statement stmt, int index, const ByteArray& bytes) {
  Guard guard(lock_);
  if (api_.bind_blob == nullptr || stmt == nullptr) return false;
  return api_.bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), kTransient) == kSqliteOk;
}

bool SqliteDatabase::ClearBindings(Statement stmt) {
  Guard guard(lock_);
  if (api_.clear_bindings == nullptr || stmt == nullptr) return false;
  return api_.clear_bindings(stmt) == kSqliteOk;
}

int SqliteDatabase::Step(Statement stmt) {
  Guard guard(lock_);
  if (api_.step == nullptr || stmt == nullptr) return kSqliteError;
  return api_.step(stmt);
}

bool SqliteDatabase::Execute(const std::string& sql, std::string* error) { return ExecuteUtf8(GbkToUtf8(sql), error); }

bool SqliteDatabase::ExecuteUtf8(const ByteArray& utf8, std::string* error) {
  Guard guard(lock_);
  if (api_.exec == nullptr || connection_ == nullptr) return false;
  char* message = nullptr;
  int rc = api_.exec(connection_, utf8.c_str(), nullptr, nullptr, &message);
  if (error != nullptr) *error = FromEngine(message);
  if (message != nullptr && api_.free != nullptr) api_.free(message);
  return rc == kSqliteOk;
}

bool SqliteDatabase::BindValues(Statement stmt, const std::vector<SqlValue>& values) {
  int index = 1;
  for (const SqlValue& value : values) {
    int rc = kSqliteError;
    if (value.kind == SqlValue::kInt) {
      if (api_.bind_int64 != nullptr) rc = api_.bind_int64(stmt, index, value.number);
    } else if (value.kind == SqlValue::kText) {
      ByteArray text = GbkToUtf8(value.bytes);
      if (api_.bind_text != nullptr) rc = api_.bind_text(stmt, index, text.c_str(), TextLength(text), kTransient);
    } else {
      if (api_.bind_blob != nullptr)
        rc = api_.bind_blob(stmt, index, value.bytes.data(), static_cast<int>(value.bytes.size()), kTransient);
    }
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
  if (api_.prepare_v2 == nullptr || connection_ == nullptr || sql.empty()) return nullptr;
  ByteArray utf8 = GbkToUtf8(sql);
  void* stmt = nullptr;
  int rc = api_.prepare_v2(connection_, utf8.c_str(), static_cast<int>(utf8.size()), &stmt, nullptr);
  if (rc != kSqliteOk || stmt == nullptr) {
    Finalize(stmt);
    return nullptr;
  }
  if (!BindValues(stmt, values)) return stmt;
  if (api_.step != nullptr) api_.step(stmt);
  return stmt;
}

bool SqliteDatabase::GetTable(const std::string& sql, TextTable* table, int* rows, int* columns,
                              std::string* error) {
  Guard guard(lock_);
  if (api_.get_table == nullptr || api_.free_table == nullptr || connection_ == nullptr) return false;
  ByteArray utf8 = GbkToUtf8(sql);
  char** result = nullptr;
  int row_count = 0;
  int column_count = 0;
  char* message = nullptr;
  int rc = api_.get_table(connection_, utf8.c_str(), &result, &row_count, &column_count, &message);
  if (rows != nullptr) *rows = row_count;
  if (columns != nullptr) *columns = column_count;
  if (error != nullptr) *error = FromEngine(message);
  if (message != nullptr && api_.free != nullptr) api_.free(message);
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
  Guard guard(lock_);
  if (api_.finalize == nullptr || stmt == nullptr) return false;
  return api_.finalize(stmt) == kSqliteOk;
}

bool SqliteDatabase::Reset(Statement stmt) {
  Guard guard(lock_);
  if (api_.reset == nullptr || stmt == nullptr) return false;
  return api_.reset(stmt) == kSqliteOk;
}

bool SqliteDatabase::NextRow(Statement stmt) {
  Guard guard(lock_);
  if (api_.step == nullptr || stmt == nullptr) return false;
  return api_.step(stmt) == kSqliteRow;
}

// ---- Columns -----------------------------------------------------------------

int SqliteDatabase::DataCount(Statement stmt) {
  Guard guard(lock_);
  if (api_.data_count == nullptr || stmt == nullptr) return 0;
  return api_.data_count(stmt);
}

int SqliteDatabase::ColumnCount(Statement stmt) {
  Guard guard(lock_);
  if (api_.column_count == nullptr || stmt == nullptr) return 0;
  return api_.column_count(stmt);
}

int SqliteDatabase::ColumnBytes(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_bytes == nullptr || stmt == nullptr) return 0;
  return api_.column_bytes(stmt, column);
}

std::string SqliteDatabase::ColumnName(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_name == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_name(stmt, column));
}

std::string SqliteDatabase::ColumnTableName(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_table_name == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_table_name(stmt, column));
}

std::string SqliteDatabase::ColumnDatabaseName(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_database_name == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_database_name(stmt, column));
}

int SqliteDatabase::ColumnIndex(Statement stmt, const std::string& name) {
  Guard guard(lock_);
  int count = ColumnCount(stmt);
  for (int column = 0; column < count; ++column) {
    if (ColumnName(stmt, column) == name) return column;
  }
  return -1;
}

std::string SqliteDatabase::ColumnDeclType(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_decltype == nullptr || stmt == nullptr) return std::string();
  return FromEngine(api_.column_decltype(stmt, column));
}

int SqliteDatabase::ColumnType(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_type == nullptr || stmt == nullptr) return 0;
  return api_.column_type(stmt, column);
}

std::string SqliteDatabase::ColumnText(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_text == nullptr || stmt == nullptr) return std::string();
  const unsigned char* value = api_.column_text(stmt, column);
  if (value == nullptr) return std::string();
  int length = ColumnBytes(stmt, column);
  return Utf8ToGbk(ByteArray(reinterpret_cast<const char*>(value), length));
}

int32_t SqliteDatabase::ColumnInt(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_int == nullptr || stmt == nullptr) return 0;
  return api_.column_int(stmt, column);
}

float SqliteDatabase::ColumnFloat(Statement stmt, int column) {
  return static_cast<float>(ColumnDouble(stmt, column));
}

double SqliteDatabase::ColumnDouble(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_double == nullptr || stmt == nullptr) return 0;
  return api_.column_double(stmt, column);
}

int64_t SqliteDatabase::ColumnInt64(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_int64 == nullptr || stmt == nullptr) return 0;
  return api_.column_int64(stmt, column);
}

ByteArray SqliteDatabase::ColumnBlob(Statement stmt, int column) {
  Guard guard(lock_);
  if (api_.column_blob == nullptr || stmt == nullptr) return ByteArray();
  const void* bytes = api_.column_blob(stmt, column);
  if (bytes == nullptr) return ByteArray();
  return ByteArray(static_cast<const char*>(bytes), ColumnBytes(stmt, column));
}

// ---- Schema -----------------------------------------------------------------

Statement SqliteDatabase::ListTables() {
  return Prepare("select tbl_name,sql from sqlite_master where type='table' and tbl_name<>'sqlite_sequence'");
}

Statement SqliteDatabase::ListIndexes(const std::string& table) {
  Guard guard(lock_);
  return PrepareBound("select name,sql from sqlite_master where type='index' and tbl_name=?",
                      {SqlValue::Text(table)});
}

Statement SqliteDatabase::ListViews() { return Prepare("select name,sql from sqlite_master where type='view'"); }

Statement SqliteDatabase::ListTriggers(const std::string& table) {
  Guard guard(lock_);
  return PrepareBound("select name,sql from sqlite_master where type='trigger' and tbl_name=?",
                      {SqlValue::Text(table)});
}

bool SqliteDatabase::TableExists(const std::string& table) {
  Guard guard(lock_);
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
  return Execute("create index if not exists " + index + " on " + table + "(" + columns + ")", error);
}

bool SqliteDatabase::DropIndex(const std::string& index, std::string* error) {
  return Execute("drop index if exists " + index, error);
}

bool SqliteDatabase::CreateView(const std::string& view, const std::string& select, bool temporary,
                                std::string* error) {
  return Execute(std::string("CREATE ") + (temporary ? "TEMPORARY " : "") + "VIEW " + view + " AS " + select, error);
}

bool SqliteDatabase::DropView(const std::string& view, std::string* error) {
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

bool SqliteDatabase::BeginTransaction() { return Execute("BEGIN"); }
bool SqliteDatabase::CommitTransaction() { return Execute("COMMIT"); }
bool SqliteDatabase::RollbackTransaction() { return Execute("ROLLBACK"); }

// ---- Maintenance ------------------------------------------------------------

void SqliteDatabase::Interrupt() {
  Guard guard(lock_);
  if (api_.interrupt != nullptr && connection_ != nullptr) api_.interrupt(connection_);
}

bool SqliteDatabase::Vacuum(std::string* error) { return Execute("VACUUM", error); }

int SqliteDatabase::Changes() {
  Guard guard(lock_);
  if (api_.changes == nullptr || connection_ == nullptr) return 0;
  return api_.changes(connection_);
}

bool SqliteDatabase::AttachDatabase(const std::string& file, const std::string& alias, std::string* error,
                                    const std::string& key) {
  // The key goes in as a blob literal, so its bytes reach the engine exactly
  // as sqlite3_key would get them, whatever they are.
  // The file name reaches the engine in the file system's form, which a
  // name that GBK cannot hold would not survive as SQL text.
  ByteArray alias_utf8 = GbkToUtf8(alias);
  alias_utf8.resize(TextLength(alias_utf8));
  ByteArray sql = "Attach Database " + QuoteLiteral(platform::NativePath(file)) + " as " + alias_utf8;
  if (!key.empty()) sql += " KEY " + BlobLiteral(key);
  return ExecuteUtf8(sql, error);
}

bool SqliteDatabase::DetachDatabase(const std::string& alias, std::string* error) {
  return Execute("Detach Database " + alias, error);
}

bool SqliteDatabase::BackupToFile(const std::string& file, const BackupProgress& progress, const std::string& schema) {
  Guard guard(lock_);
  const SqliteEngineApi& api = api_;
  if (connection_ == nullptr || api.open == nullptr || api.close == nullptr || api.backup_init == nullptr ||
      api.backup_step == nullptr || api.backup_remaining == nullptr || api.backup_pagecount == nullptr ||
      api.backup_finish == nullptr || api.sleep == nullptr)
    return false;
  const std::string name = platform::NativePath(file);
  void* destination = nullptr;
  if (api.open(name.c_str(), &destination) != kSqliteOk) {
    api.close(destination);
    return false;
  }
  ByteArray source_schema = GbkToUtf8(schema);
  void* backup = api.backup_init(destination, "main", connection_, source_schema.c_str());
  if (backup == nullptr) {
    api.close(destination);
    return false;
  }
  int rc;
  do {
    rc = api.backup_step(backup, kBackupPagesPerStep);
    if (progress) progress(api.backup_remaining(backup), api.backup_pagecount(backup));
    if (rc == kSqliteBusy || rc == kSqliteLocked) api.sleep(kBackupBusyWaitMs);
  } while (rc == kSqliteOk || rc == kSqliteBusy || rc == kSqliteLocked);
  int finished = api.backup_finish(backup);
  api.close(destination);
  return finished == kSqliteOk;
}

// ---- SQL functions ------------------------------------------------------------

bool SqliteDatabase::CreateFunction(const std::string& name, int argc, void* user_data, SqlFunctionRoutine function,
                                    SqlFunctionRoutine step, SqlFinalRoutine final) {
  Guard guard(lock_);
  if (api_.create_function == nullptr || connection_ == nullptr) return false;
  ByteArray utf8 = GbkToUtf8(name);
  return api_.create_function(connection_, utf8.c_str(), argc, kAnyTextEncoding, user_data, function, step,
                              final) == kSqliteOk;
}

void* SqliteDatabase::UserData(EngineContext context) {
  Guard guard(lock_);
  if (api_.user_data == nullptr || context == nullptr) return nullptr;
  return api_.user_data(context);
}

int SqliteDatabase::ValueType(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_type == nullptr || value == nullptr) return 0;
  return api_.value_type(value);
}

int SqliteDatabase::ValueBytes(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_bytes == nullptr || value == nullptr) return 0;
  return api_.value_bytes(value);
}

std::string SqliteDatabase::ValueText(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_text == nullptr || value == nullptr) return std::string();
  const unsigned char* text = api_.value_text(value);
  if (text == nullptr) return std::string();
  return Utf8ToGbk(ByteArray(reinterpret_cast<const char*>(text), ValueBytes(value)));
}

ByteArray SqliteDatabase::ValueBlob(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_blob == nullptr || value == nullptr) return ByteArray();
  const void* bytes = api_.value_blob(value);
  if (bytes == nullptr) return ByteArray();
  return ByteArray(static_cast<const char*>(bytes), ValueBytes(value));
}

double SqliteDatabase::ValueDouble(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_double == nullptr || value == nullptr) return 0;
  return api_.value_double(value);
}

int32_t SqliteDatabase::ValueInt(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_int == nullptr || value == nullptr) return 0;
  return api_.value_int(value);
}

int64_t SqliteDatabase::ValueInt64(EngineValue value) {
  Guard guard(lock_);
  if (api_.value_int64 == nullptr || value == nullptr) return 0;
  return api_.value_int64(value);
}

void SqliteDatabase::ResultText(EngineContext context, const std::string& text) {
  Guard guard(lock_);
  if (api_.result_text == nullptr || context == nullptr) return;
  ByteArray utf8 = GbkToUtf8(text);
  api_.result_text(context, utf8.c_str(), TextLength(utf8), kTransient);
}

void SqliteDatabase::ResultBlob(EngineContext context, const ByteArray& bytes) {
  Guard guard(lock_);
  if (api_.result_blob == nullptr || context == nullptr) return;
  api_.result_blob(context, bytes.data(), static_cast<int>(bytes.size()), kTransient);
}

void SqliteDatabase::ResultInt(EngineContext context, int32_t value) {
  Guard guard(lock_);
  if (api_.result_int != nullptr && context != nullptr) api_.result_int(context, value);
}

void SqliteDatabase::ResultInt64(EngineContext context, int64_t value) {
  Guard guard(lock_);
  if (api_.result_int64 != nullptr && context != nullptr) api_.result_int64(context, value);
}

void SqliteDatabase::ResultDouble(EngineContext context, double value) {
  Guard guard(lock_);
  if (api_.result_double != nullptr && context != nullptr) api_.result_double(context, value);
}

void SqliteDatabase::ResultNull(EngineContext context) {
  Guard guard(lock_);
  if (api_.result_null != nullptr && context != nullptr) api_.result_null(context);
}
