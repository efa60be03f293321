#include "store/sqlite_database.h"

#include "platform/native_path.h"
#include "store/sqlite_engine_codes.h"

using namespace sqlite_engine;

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

void SqliteDatabase::Interrupt() {
  Guard guard(lock_);
  if (guard.held() && api_.interrupt != nullptr && connection_ != nullptr) api_.interrupt(connection_);
}

bool SqliteDatabase::Vacuum(std::string* error) { return Execute("VACUUM", error); }

int SqliteDatabase::Changes() {
  Guard guard(lock_);
  if (!guard.held() || api_.changes == nullptr || connection_ == nullptr) return 0;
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
  if (!guard.held() || connection_ == nullptr || api.open == nullptr || api.close == nullptr || api.backup_init == nullptr ||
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
