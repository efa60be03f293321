#include "store/sqlite_database.h"

#include "platform/library.h"
#include "platform/program_dir.h"

namespace {

// The engine's result codes and markers that the class relies on.
constexpr int kSqliteOk = 0;
constexpr int kSqliteRow = 100;
constexpr int kOpenReadWrite = 0x2;
constexpr int kOpenCreate = 0x4;
using Destructor = void (*)(void*);
const Destructor kTransient = reinterpret_cast<Destructor>(-1);

// Entry point signatures of the engine's function interface.
using OpenV2Fn = int (*)(const char*, void**, int, const char*);
using KeyFn = int (*)(void*, const void*, int);
using CloseFn = int (*)(void*);
using ExecFn = int (*)(void*, const char*, void*, void*, char**);
using FreeFn = void (*)(void*);
using PrepareV2Fn = int (*)(void*, const char*, int, void**, const char**);
using BindBlobFn = int (*)(void*, int, const void*, int, Destructor);
using BindTextFn = int (*)(void*, int, const char*, int, Destructor);
using BindInt64Fn = int (*)(void*, int, long long);
using StepFn = int (*)(void*);
using FinalizeFn = int (*)(void*);
using ColumnTextFn = const unsigned char* (*)(void*, int);
using ColumnIntFn = int (*)(void*, int);

}  // namespace

void* SqliteDatabase::Entry(const char* name) const {
  if (engine_module_ == nullptr) return nullptr;
  return platform::FindEntryPoint(engine_module_, name);
}

bool SqliteDatabase::OpenDatabase(const std::string& file, const std::string& key, bool create,
                                  const std::string& engine_path) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::string path = engine_path.empty() ? platform::ProgramDirectory() + "/libsqlcipher.so" : engine_path;
  void* module = platform::LoadLibraryAt(path);
  if (module == nullptr) return false;
  engine_module_ = module;
  auto open = reinterpret_cast<OpenV2Fn>(Entry("sqlite3_open_v2"));
  if (open == nullptr) return false;
  ByteArray name = GbkToUtf8(file.empty() ? std::string(":memory:") : file);
  int flags = create ? (kOpenReadWrite | kOpenCreate) : kOpenReadWrite;
  int rc = open(name.c_str(), &connection_, flags, nullptr);
  if (rc == kSqliteOk && !key.empty()) {
    auto set_key = reinterpret_cast<KeyFn>(Entry("sqlite3_key"));
    if (set_key != nullptr) set_key(connection_, key.data(), static_cast<int>(key.size()));
  }
  return rc == kSqliteOk;
}

bool SqliteDatabase::CloseDatabase() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (connection_ == nullptr) return false;
  auto close = reinterpret_cast<CloseFn>(Entry("sqlite3_close"));
  int rc = close != nullptr ? close(connection_) : -1;
  connection_ = nullptr;
  platform::FreeLibraryHandle(engine_module_);
  engine_module_ = nullptr;
  return rc == kSqliteOk;
}

bool SqliteDatabase::Execute(const std::string& sql, std::string* error) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto exec = reinterpret_cast<ExecFn>(Entry("sqlite3_exec"));
  if (exec == nullptr) return false;
  ByteArray utf8 = GbkToUtf8(sql);
  char* message = nullptr;
  int rc = exec(connection_, utf8.c_str(), nullptr, nullptr, &message);
  if (error != nullptr) error->clear();
  if (message != nullptr) {
    if (error != nullptr) *error = Utf8ToGbk(message);
    auto release = reinterpret_cast<FreeFn>(Entry("sqlite3_free"));
    if (release != nullptr) release(message);
  }
  return rc == kSqliteOk;
}

Statement SqliteDatabase::Query(const std::string& sql, const std::vector<SqlValue>& values) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto prepare = reinterpret_cast<PrepareV2Fn>(Entry("sqlite3_prepare_v2"));
  if (prepare == nullptr || connection_ == nullptr || sql.empty()) return nullptr;
  ByteArray utf8 = GbkToUtf8(sql);
  void* stmt = nullptr;
  int rc = prepare(connection_, utf8.c_str(), static_cast<int>(utf8.size()), &stmt, nullptr);
  if (rc != kSqliteOk || stmt == nullptr) {
    if (stmt != nullptr) Finalize(stmt);
    return nullptr;
  }
  int index = 1;
  for (const SqlValue& value : values) {
    int bound = -1;
    if (value.kind == SqlValue::kInt) {
      auto bind = reinterpret_cast<BindInt64Fn>(Entry("sqlite3_bind_int64"));
      if (bind != nullptr) bound = bind(stmt, index, value.number);
    } else if (value.kind == SqlValue::kText) {
      auto bind = reinterpret_cast<BindTextFn>(Entry("sqlite3_bind_text"));
      ByteArray text = GbkToUtf8(value.bytes);
      int length = text.empty() ? 0 : static_cast<int>(text.size()) - 1;  // without the NUL
      if (bind != nullptr) bound = bind(stmt, index, text.data(), length, kTransient);
    } else {
      auto bind = reinterpret_cast<BindBlobFn>(Entry("sqlite3_bind_blob"));
      if (bind != nullptr)
        bound = bind(stmt, index, value.bytes.data(), static_cast<int>(value.bytes.size()), kTransient);
    }
    if (bound != kSqliteOk) return stmt;
    ++index;
  }
  auto step = reinterpret_cast<StepFn>(Entry("sqlite3_step"));
  if (step != nullptr) step(stmt);
  return stmt;
}

bool SqliteDatabase::Finalize(Statement stmt) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto finalize = reinterpret_cast<FinalizeFn>(Entry("sqlite3_finalize"));
  if (finalize == nullptr || stmt == nullptr) return false;
  return finalize(stmt) == kSqliteOk;
}

bool SqliteDatabase::NextRow(Statement stmt) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto step = reinterpret_cast<StepFn>(Entry("sqlite3_step"));
  if (step == nullptr || stmt == nullptr) return false;
  return step(stmt) == kSqliteRow;
}

int SqliteDatabase::ColumnBytes(Statement stmt, int column) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto bytes = reinterpret_cast<ColumnIntFn>(Entry("sqlite3_column_bytes"));
  if (bytes == nullptr || stmt == nullptr) return 0;
  return bytes(stmt, column);
}

std::string SqliteDatabase::ColumnText(Statement stmt, int column) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto text = reinterpret_cast<ColumnTextFn>(Entry("sqlite3_column_text"));
  if (text == nullptr || stmt == nullptr) return std::string();
  const unsigned char* value = text(stmt, column);
  if (value == nullptr) return std::string();
  int length = ColumnBytes(stmt, column);
  return Utf8ToGbk(ByteArray(reinterpret_cast<const char*>(value), length));
}

int32_t SqliteDatabase::ColumnInt(Statement stmt, int column) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto read = reinterpret_cast<ColumnIntFn>(Entry("sqlite3_column_int"));
  if (read == nullptr || stmt == nullptr) return 0;
  return read(stmt, column);
}

std::string SqliteDatabase::TypeName(int32_t type_code) {
  switch (type_code) {
    case 1: return "Byte";
    case 2: return "Smallint";
    case 3: return "Integer";
    case 4: return "BigInt";
    case 5: return "Decimal";
    case 6: return "Double";
    case 7: return "Bit";
    case 8: return "DateTime";
    case 10: return "VarChar";
    case 11: return "Blob";
    case 12: return "Text";
  }
  return std::string();
}

std::string SqliteDatabase::AttributeText(int32_t attributes) {
  std::string text;
  if (attributes & 1) text += "Primary Key";
  if (attributes & 2) text += " AutoIncrement";
  if (attributes & 4) text += " Not Null";
  return text;
}

bool SqliteDatabase::CreateTable(const std::string& table, const std::vector<ColumnDef>& columns,
                                 std::string* error) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::string sql = "create table " + table;
  if (!columns.empty()) sql += " (";
  for (size_t i = 0; i < columns.size(); ++i) {
    const ColumnDef& c = columns[i];
    sql += c.name + " " + TypeName(c.type_code);
    if (c.size != 0) sql += "(" + std::to_string(c.size) + ")";
    if (c.attributes != 0) sql += " " + AttributeText(c.attributes);
    if (!c.default_value.empty()) sql += " Default " + c.default_value;
    if (i + 1 < columns.size()) sql += ",";
  }
  if (!columns.empty()) sql += ")";
  return Execute(sql, error);
}

bool SqliteDatabase::BeginTransaction() { return Execute("BEGIN"); }
bool SqliteDatabase::CommitTransaction() { return Execute("COMMIT"); }
bool SqliteDatabase::RollbackTransaction() { return Execute("ROLLBACK"); }

namespace {

// An SQL string literal: the text between single quotes, each quote doubled.
std::string QuoteLiteral(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

}  // namespace

bool SqliteDatabase::AttachDatabase(const std::string& file, const std::string& alias, std::string* error,
                                    const std::string& key) {
  std::string sql = "Attach Database " + QuoteLiteral(file) + " as " + alias;
  if (!key.empty()) sql += " KEY " + QuoteLiteral(key);
  return Execute(sql, error);
}

bool SqliteDatabase::DetachDatabase(const std::string& alias, std::string* error) {
  return Execute("Detach Database " + alias, error);
}
