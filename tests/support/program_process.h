// The real program as a child process of a test: started from a copy in a
// program directory, watched until its start-up is done or it has ended, and
// killed at the end of the test whatever the test found.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Copies the built program into `program_dir` (once) and starts it there
// with `environment` (this process's when null), its standard error going to
// the file `error_file` when one is named (created or emptied). 0 when it
// cannot start.
pid_t StartProgramCopy(const std::string& program_dir, char** environment = nullptr,
                       const std::string& error_file = "");

// Waits for process `pid` to end, reaping it into `*status`; false when it
// still runs at the tests' hang deadline (support/deadline.h).
bool WaitForEnd(pid_t pid, int* status);

// Waits for process `*pid` to finish its start-up (it routes SIGTERM from
// then on). False when it ended (`*pid` is then 0) or is still starting at
// the tests' hang deadline.
bool WaitForStartUp(pid_t* pid);

// Whether `signal_number` is pending for process `pid` (sent, not yet taken).
bool SignalPending(pid_t pid, int signal_number);

// Whether thread `tid` of process `pid` blocks `signal_number` (false too
// when the thread has ended).
bool ThreadBlocksSignal(pid_t pid, pid_t tid, int signal_number);

// Whether the built program can be started with /proc hidden from it (an
// empty file system in its place, in a mount namespace of its own): this
// process needs root for that, and a program built with AddressSanitizer
// cannot run without /proc (its run time reads its options there). When it
// cannot, `*why_not` says why.
bool CanHideProcFromProgram(std::string* why_not);

// Starts `program` through a descriptor (fexecve: the path the kernel is
// given is then "/dev/fd/N", which leads on only through /proc), with
// argv[0] "namesmith", /proc hidden as for CanHideProcFromProgram and
// `working_folder` as its working folder, its standard error going to the
// file `error_file` (created or emptied). 0 when it cannot start.
pid_t StartThroughDescriptorWithProcHidden(const std::string& program, const std::string& working_folder,
                                           const std::string& error_file);

// Whether another holder could take the single-instance lock of `folder` now
// (it is given back at once): false while a program holds that folder.
bool FolderIsLockable(const std::string& folder);

// Kills and reaps process `*pid` at the end of the scope unless `*pid` is 0
// by then.
class ChildGuard {
 public:
  explicit ChildGuard(pid_t* pid) : pid_(pid) {}
  ~ChildGuard();
  ChildGuard(const ChildGuard&) = delete;
  ChildGuard& operator=(const ChildGuard&) = delete;

 private:
  pid_t* pid_;
};

// The environment of this process with `name` set to `value`, or removed
// when `value` is null.
class Environment {
 public:
  Environment(const std::string& name, const char* value);
  // Sets `name` to `value` as well, or removes it when `value` is null.
  void Set(const std::string& name, const char* value);
  char** Get() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};
