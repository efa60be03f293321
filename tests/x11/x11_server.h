// An X server of the test program's own (Xvfb on a free display), started
// before the Qt application so that the windows live on it, and ended by its
// process id.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

class X11Server {
 public:
  // Starts Xvfb; Running() tells whether it came up. `Absent()` when the
  // machine has no Xvfb at all.
  X11Server();
  ~X11Server();
  X11Server(const X11Server&) = delete;
  X11Server& operator=(const X11Server&) = delete;

  bool Running() const { return !display_.empty(); }
  bool Absent() const { return absent_; }
  // ":N" while running.
  const std::string& Display() const { return display_; }
  // Why the server is not running; empty while it is.
  const std::string& Failure() const { return failure_; }
  // The process of Xvfb (-1 when it did not start), for a test that ends the
  // server under the programs on it.
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool absent_ = false;
  std::string display_;
  std::string failure_;
};

// The server of this test program (null before main starts it).
const X11Server* TestX11Server();

// Fixture `Base` for tests that need the server: they skip on a machine
// without Xvfb and fail when it did not come up.
template <class Base>
class OnX11Server : public Base {
 protected:
  using Base::Base;

  void SetUp() override {
    const X11Server* server = TestX11Server();
    if (server == nullptr || server->Absent()) GTEST_SKIP() << (server ? server->Failure() : "no X server");
    ASSERT_TRUE(server->Running()) << server->Failure();
    Base::SetUp();
  }
};
