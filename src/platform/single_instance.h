// The per-user single-instance lock, the stand-in for a named mutex: an
// exclusive flock on "<name>.lock" in $XDG_RUNTIME_DIR (per user), or on
// "/tmp/<name>-<uid>.lock" when that is not set.
#pragma once

#include <string>

namespace platform {

// The lock file's path for `name`.
std::string InstanceLockPath(const std::string& name);

// Tries for up to `wait_ms` milliseconds to take the lock `name`. On success
// the lock is held until ReleaseInstanceLock or the end of the process and
// true is returned; false when another holder keeps it (another process, or
// another descriptor of this one). Taking a lock this process already holds
// succeeds at once.
bool AcquireInstanceLock(const std::string& name, int wait_ms);

// Gives a lock taken by AcquireInstanceLock back; unknown names are ignored.
void ReleaseInstanceLock(const std::string& name);

}  // namespace platform
