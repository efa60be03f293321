#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>

#include "platform/single_instance.h"

namespace {

TEST(SingleInstance, SecondHolderIsRefusedAfterTheWait) {
  const std::string name = "namesmith-test-" + std::to_string(getpid());
  // Another holder: a descriptor of its own, as another process would have.
  int other = open(platform::InstanceLockPath(name).c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(platform::AcquireInstanceLock(name, 100));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

  flock(other, LOCK_UN);
  EXPECT_TRUE(platform::AcquireInstanceLock(name, 100));
  EXPECT_TRUE(platform::AcquireInstanceLock(name, 0));  // held already by us
  // Now we hold it: the other descriptor cannot take it.
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  platform::ReleaseInstanceLock(name);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
  unlink(platform::InstanceLockPath(name).c_str());
}

}  // namespace
