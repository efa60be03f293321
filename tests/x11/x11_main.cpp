// Entry point of the X server tests: starts Xvfb, then the Qt application on
// it through the xcb platform. Listing the tests needs no server; without
// Xvfb the application runs offscreen and the tests skip.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/runtime_folder.h"
#include "x11_server.h"

namespace {
std::unique_ptr<X11Server> server;
}  // namespace

const X11Server* TestX11Server() { return server.get(); }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::unique_ptr<TemporaryFolder> runtime = ProvideRuntimeFolder();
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
