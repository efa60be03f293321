/*
 * Tests the instance lock, an exclusive flock on a folder. Another descriptor that holds the lock
 * makes AcquireInstanceLock wait for its timeout and then report kHeld. Once the lock is free,
 * acquiring gives kTaken, and a repeat by the holder gives kTaken again. ReleaseInstanceLock gives
 * the lock up. The held descriptor, read through InstanceLockFolder, follows the folder through a
 * rename. A missing path or a plain file gives kUnavailable.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/single_instance.h"

namespace {

using platform::InstanceLock;

TEST(SingleInstance, SecondHolderIsRefusedAfterTheWait) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  // Another holder: a descriptor of its own, as another process would have.
  int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  // Non-blocking, so the test fails at once instead of hanging when the folder is already locked.
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::AcquireInstanceLock(folder, 100), InstanceLock::kHeld);
  // The timeout is in milliseconds and is waited out in full: a 100 ms limit means at least 100 ms
  // pass before kHeld.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

  flock(other, LOCK_UN);
  EXPECT_EQ(platform::AcquireInstanceLock(folder, 100), InstanceLock::kTaken);
  // A zero wait still succeeds, because this process already holds the lock.
  EXPECT_EQ(platform::AcquireInstanceLock(folder, 0), InstanceLock::kTaken);  // held already by us
  // Now we hold it: the other descriptor cannot take it.
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  platform::ReleaseInstanceLock(folder);
  // After the release, the other descriptor can take the lock again.
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

TEST(SingleInstance, HeldLockKeepsItsFolderOpenUnderANewName) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/program";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // -1 while no lock is held for the folder.
  EXPECT_EQ(platform::InstanceLockFolder(folder), -1);
  ASSERT_EQ(platform::AcquireInstanceLock(folder, 0), InstanceLock::kTaken);
  const int held = platform::InstanceLockFolder(folder);
  ASSERT_GE(held, 0);
  const std::string moved = dir.path().toStdString() + "/moved";
  // The folder is renamed while locked, so only the descriptor still reaches it.
  ASSERT_EQ(rename(folder.c_str(), moved.c_str()), 0);
  struct stat by_descriptor {};
  struct stat by_name {};
  ASSERT_EQ(fstat(held, &by_descriptor), 0);
  ASSERT_EQ(stat(moved.c_str(), &by_name), 0);
  // The same inode shows that the descriptor follows the folder, not its former name.
  EXPECT_EQ(by_descriptor.st_ino, by_name.st_ino);
  platform::ReleaseInstanceLock(folder);
  // Released under the name it was taken with, the descriptor is gone.
  EXPECT_EQ(platform::InstanceLockFolder(folder), -1);
}

TEST(SingleInstance, FolderThatCannotBeLockedIsNoSuccess) {
  QTemporaryDir dir;
  const std::string file = dir.path().toStdString() + "/plain";
  std::ofstream(file) << "x";
  // A path with nothing at it, and a regular file where a folder should be.
  for (const std::string& folder : {dir.path().toStdString() + "/missing", file}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(platform::AcquireInstanceLock(folder, 0), InstanceLock::kUnavailable);
  }
}

}  // namespace
