/*
 * Keeps a connection busy from a second thread. Register adds namesmith_hold to the connection,
 * Start runs a query calling it on an async thread and waits until Hold signals entry, and Release
 * opens the gate, waits for the query and expects success. Hold finds its object through the
 * static current pointer, since the function has no user data.
 */
#include "support/connection_hold.h"

#include <gtest/gtest.h>

#include "support/thread_deadline.h"

ConnectionHold::~ConnectionHold() { Release(); }

bool ConnectionHold::Register(SqliteDatabase& db) {
  return db.CreateFunction("namesmith_hold", 0, nullptr, &ConnectionHold::Hold, nullptr, nullptr);
}

void ConnectionHold::Start(SqliteDatabase& db) {
  db_ = &db;
  current = this;
  holder_ = std::async(std::launch::async, [&db] { return db.Execute("select namesmith_hold()"); });
  std::unique_lock<std::mutex> guard(mutex_);
  if (!changed_.wait_for(guard, kHangDeadline, [this] { return entered_; }))
    FailAndLeave("the holder did not enter the engine");
}

void ConnectionHold::Release() {
  if (!holder_.valid()) return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  AwaitOrLeave(holder_, kHangDeadline, "the holder did not leave the engine");
  EXPECT_TRUE(holder_.get());
  current = nullptr;
}

void ConnectionHold::Hold(EngineContext context, int, EngineValue*) {
  ConnectionHold* self = current;
  std::unique_lock<std::mutex> guard(self->mutex_);
  self->entered_ = true;
  self->changed_.notify_all();
  if (!self->changed_.wait_for(guard, kHangDeadline, [self] { return self->open_; }))
    FailAndLeave("the gate was never opened");
  self->db_->ResultInt(context, 1);
}
