#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <chrono>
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
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::AcquireInstanceLock(folder, 100), InstanceLock::kHeld);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

  flock(other, LOCK_UN);
  EXPECT_EQ(platform::AcquireInstanceLock(folder, 100), InstanceLock::kTaken);
  EXPECT_EQ(platform::AcquireInstanceLock(folder, 0), InstanceLock::kTaken);  // held already by us
  // Now we hold it: the other descriptor cannot take it.
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  platform::ReleaseInstanceLock(folder);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

TEST(SingleInstance, FolderThatCannotBeLockedIsNoSuccess) {
  QTemporaryDir dir;
  const std::string file = dir.path().toStdString() + "/plain";
  std::ofstream(file) << "x";
  for (const std::string& folder : {dir.path().toStdString() + "/missing", file}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(platform::AcquireInstanceLock(folder, 0), InstanceLock::kUnavailable);
  }
}

}  // namespace
