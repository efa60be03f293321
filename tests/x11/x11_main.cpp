// Entry point of the X server tests: starts Xvfb, then the Qt application on
// it through the xcb platform. Listing the tests needs no server; without
// Xvfb the application runs offscreen and the tests skip.
#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/temporary_folder.h"
#include "x11_server.h"

namespace {
std::unique_ptr<X11Server> server;
}  // namespace

const X11Server* TestX11Server() { return server.get(); }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Without a session's runtime folder Qt makes one of its own in TMPDIR,
  // which would stay there after the run; this one goes with the run (a
  // death test's child inherits it from its parent).
  std::unique_ptr<TemporaryFolder> runtime;
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    runtime = std::make_unique<TemporaryFolder>();
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()).constData(), 1);
  }
  if (!::testing::GTEST_FLAG(list_tests)) server = std::make_unique<X11Server>();
  if (server != nullptr && server->Running()) {
    setenv("DISPLAY", server->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  server.reset();
  return result;
}
