// An X server of the test program's own (Xvfb on a free display), started
// before the Qt application so that the windows live on it, and ended by its
// process id.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

class X11Server {
 public:
  // Starts Xvfb (the one in PATH); Running() tells whether it came up.
  // `Absent()` when the machine has no Xvfb at all.
  X11Server();
  // Starts the X server program at path `xvfb`, which takes Xvfb's
  // arguments. A server that does not report its display within the tests'
  // hang deadline (support/deadline.h) is ended and another one started, a
  // few times.
  explicit X11Server(const std::string& xvfb);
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
  // One attempt: starts the server and waits for its display; on failure
  // leaves no server running and says why in failure_.
  void Start(const std::string& xvfb);
  // Ends the server by its pid and reaps it.
  void End();

  pid_t pid_ = -1;
  // The pipe the server reports its display on, kept open while it runs: a
  // server that writes its report to a pipe that nobody holds any more dies.
  int report_fd_ = -1;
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
