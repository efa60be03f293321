// The engine's result codes and markers that SqliteDatabase relies on, and
// the small helpers its files share. Only the files of SqliteDatabase include
// this header.
#pragma once

#include "store/sqlite_engine_api.h"
#include "store/text_conversion.h"

namespace sqlite_engine {

// The engine's result codes and markers that the class relies on.
inline constexpr int kSqliteOk = 0;
inline constexpr int kSqliteError = 1;
inline constexpr int kSqliteBusy = 5;
inline constexpr int kSqliteLocked = 6;
inline constexpr int kSqliteRow = 100;
inline constexpr int kSqliteDone = 101;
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

}  // namespace sqlite_engine
