// A database connection held by another thread inside the engine, as a query
// that does not return holds it: that thread runs `select namesmith_hold()`,
// whose function waits at a gate until the hold is released. Every wait has
// the tests' hang deadline; past it the test fails and its binary ends. One
// hold at a time.
#pragma once

#include <condition_variable>
#include <future>
#include <mutex>

#include "store/sqlite_database.h"

class ConnectionHold {
 public:
  ConnectionHold() = default;
  // Releases the hold, when one was started.
  ~ConnectionHold();
  ConnectionHold(const ConnectionHold&) = delete;
  ConnectionHold& operator=(const ConnectionHold&) = delete;

  // Registers namesmith_hold with `db`'s open connection; false when the
  // engine refuses (it replaces no function while a statement is open).
  static bool Register(SqliteDatabase& db);

  // Starts the holding thread on `db`, whose connection has namesmith_hold
  // registered, and returns once that thread is inside the engine.
  void Start(SqliteDatabase& db);

  // True once Start was called.
  bool Started() const { return holder_.valid(); }

  // Opens the gate and waits for the holding thread to return its query's
  // success, which is expected; nothing when no hold was started.
  void Release();

 private:
  static void Hold(EngineContext context, int, EngineValue*);

  static inline ConnectionHold* current = nullptr;
  SqliteDatabase* db_ = nullptr;
  std::future<bool> holder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};
