// The single-instance lock, the stand-in for a named mutex: an exclusive flock
// on the program folder itself. Every copy of the program started from one
// folder meets the same lock, whatever its environment (XDG_RUNTIME_DIR set
// or not, another login), and there is no lock file that another user could
// plant or hold open.
#pragma once

#include <string>

namespace platform {

enum class InstanceLock {
  kTaken,        // this process holds the lock
  kHeld,         // another holder keeps it (another process, or another descriptor of this one)
  kUnavailable,  // the folder cannot be opened or locked: nothing can be known about other copies
};

// Tries for up to `wait_ms` milliseconds to take the lock of the folder
// `native_folder` (the file system's form). Once taken it is held until
// ReleaseInstanceLock or the end of the process; taking a lock this process
// already holds succeeds at once.
InstanceLock AcquireInstanceLock(const std::string& native_folder, int wait_ms);

// Gives a lock taken by AcquireInstanceLock back; unknown folders are ignored.
void ReleaseInstanceLock(const std::string& native_folder);

// The open descriptor of the folder `native_folder` whose lock this process
// holds, valid until ReleaseInstanceLock; -1 when it holds none. It stays
// that folder when the folder is renamed or moved.
int InstanceLockFolder(const std::string& native_folder);

}  // namespace platform
