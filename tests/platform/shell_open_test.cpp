/*
 * Tests replace the desktop opener with a hook that records each address it gets and answers with
 * a set result. OpenDocument first checks that the file exists, then hands over a percent-encoded
 * file address; OpenInBrowser hands its address over as it is. SetUp installs the hook before each
 * test and TearDown removes it, so no test reaches the real desktop.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "platform/shell_open.h"

namespace {

class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook captures `this`, so urls_ and answer_ must stay alive while it is installed;
    // TearDown removes it before the fixture goes.
    platform::SetShellOpenHookForTesting([this](const std::string& url) {
      urls_.push_back(url);
      return answer_;
    });
  }
  void TearDown() override { platform::SetShellOpenHookForTesting(nullptr); }

  std::vector<std::string> urls_;
  // Success until a test sets it false.
  bool answer_ = true;
};

TEST_F(ShellOpenTest, DocumentsOpenAsFileUrlsAndMissingOnesFail) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/Name List.txt";
  EXPECT_FALSE(platform::OpenDocument(path));  // not there yet: the desktop is not asked
  EXPECT_TRUE(urls_.empty());

  std::ofstream(path) << "x";
  // The extra program and the show mode leave the address unchanged.
  EXPECT_TRUE(platform::OpenDocument(path, "", platform::kShowMinimizedInactive));
  ASSERT_EQ(urls_.size(), 1u);
  // The space becomes %20: "Name List.txt" is sent as "Name%20List.txt".
  EXPECT_EQ(urls_[0], "file://" + dir.path().toStdString() + "/Name%20List.txt");

  answer_ = false;  // the desktop could not open it
  // The file is there now, so the hook's false is what OpenDocument returns.
  EXPECT_FALSE(platform::OpenDocument(path));
}

TEST_F(ShellOpenTest, DocumentInAFolderGbkCannotNameOpens) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/s\xC3\xB8ren";  // UTF-8 bytes
  std::filesystem::create_directory(folder);
  std::ofstream(folder + "/a.txt") << "x";
  // The address must carry the folder's original UTF-8 bytes, C3 B8 as %C3%B8, even though the
  // path went through the program's form.
  EXPECT_TRUE(platform::OpenDocument(platform::FromNativePath(folder + "/a.txt")));
  ASSERT_EQ(urls_.size(), 1u);
  EXPECT_EQ(urls_[0], "file://" + dir.path().toStdString() + "/s%C3%B8ren/a.txt");
}

TEST_F(ShellOpenTest, AddressesGoToTheBrowser) {
  EXPECT_TRUE(platform::OpenInBrowser("http://127.0.0.1:9//news/project/bybk/"));
  ASSERT_EQ(urls_.size(), 1u);
  // The double slash stays; the address is not normalised.
  EXPECT_EQ(urls_[0], "http://127.0.0.1:9//news/project/bybk/");
}

}  // namespace
