// A session runtime folder for a test program that was started without one.
#pragma once

#include <memory>

#include "support/temporary_folder.h"

// When XDG_RUNTIME_DIR is not set, makes a temporary folder and sets it
// there, returning it: the folder goes when the returned object does (keep
// it to the end of main). Without it Qt would make a runtime folder of its
// own in TMPDIR, which would stay after the run. A death test's child
// inherits the variable from its parent. Null when the variable was set.
std::unique_ptr<TemporaryFolder> ProvideRuntimeFolder();
