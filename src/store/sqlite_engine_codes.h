// The engine's result codes and markers that SqliteDatabase relies on, and
// the small helpers its files share. Only the files of SqliteDatabase include
// this header.
#pragma once

#include "store/connection_lock.h"
#include "store/sqlite_database.h"
#include "store/sqlite_engine_api.h"
#include "store/text_conversion.h"

namespace sqlite_engine {

// The engine's result codes and markers that the class relies on.
inline constexpr int kSqliteOk = 0;
inline constexpr int kSqliteError = 1;
inline constexpr int kSqliteBusy = 5;
inline constexpr int kSqliteLocked = 6;
inline constexpr int kSqliteRow = 100;
inline constexpr int kOpenReadWrite = 0x2;
inline constexpr int kOpenCreate = 0x4;
inline constexpr int kAnyTextEncoding = 5;
inline constexpr int kBackupPagesPerStep = 5;
inline constexpr int kBackupBusyWaitMs = 250;
// The engine copies data handed over with this marker at once, so the
// caller's buffer (often a converted temporary) may go away right after.
inline const SqliteEngineApi::Destructor kTransient = reinterpret_cast<SqliteEngineApi::Destructor>(-1);

// The byte count of a converted text without its terminating NUL.
inline int TextLength(const ByteArray& utf8) { return utf8.empty() ? 0 : static_cast<int>(utf8.size()) - 1; }

// Holds a SqliteDatabase's lock for one operation, with the patience
// SqliteDatabase::kConnectionWait (see ConnectionLock). held() is false when
// it could not be had: the operation then returns its failure value, as it
// does with no connection.
class Guard {
 public:
  explicit Guard(ConnectionLock& lock) : lock_(lock), held_(lock.Lock(SqliteDatabase::kConnectionWait)) {}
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

}  // namespace sqlite_engine
