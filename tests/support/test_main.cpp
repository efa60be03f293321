// Entry point of every test program: an offscreen Qt application, so window
// tests run the real windows without a display.
#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/temporary_folder.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Without a session's runtime folder Qt makes one of its own in TMPDIR,
  // which would stay there after the run; this one goes with the run (a
  // death test's child inherits it from its parent).
  std::unique_ptr<TemporaryFolder> runtime;
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    runtime = std::make_unique<TemporaryFolder>();
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()).constData(), 1);
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
