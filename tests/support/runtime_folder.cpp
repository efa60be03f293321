/*
 * Leaves an existing XDG_RUNTIME_DIR alone; otherwise points it at a fresh TemporaryFolder, whose
 * path QFile::encodeName turns into the bytes setenv needs.
 */
#include "support/runtime_folder.h"

#include <QFile>

#include <cstdlib>

std::unique_ptr<TemporaryFolder> ProvideRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return nullptr;
  auto runtime = std::make_unique<TemporaryFolder>();
  setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()).constData(), 1);
  return runtime;
}
