#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "platform/start_path.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// A tree of folders with a program file:
//   prog/namesmith (executable), link -> prog/namesmith,
//   prog/plain (not executable), prog/twin/ (a folder)
class StartPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = fs::canonical(dir_.path().toStdString()).string();
    fs::create_directories(At("prog/twin"));
    Put(At("prog/namesmith"), "#!/bin/sh\n");
    chmod(At("prog/namesmith").c_str(), 0755);
    Put(At("prog/plain"), "text");
    chmod(At("prog/plain").c_str(), 0644);
    fs::create_symlink("prog/namesmith", At("link"));
  }

  std::string At(const std::string& relative) const { return root_ + "/" + relative; }

  QTemporaryDir dir_;
  std::string root_;
};

TEST_F(StartPathTest, FindsTheProgramFileAsTheKernelTookThePath) {
  const struct Case {
    std::string executed;
    std::string working_folder;
    std::string expected;  // "" for nothing found
  } cases[] = {
      {"", At("prog"), ""},
      {"/", At("prog"), ""},
      {At("prog/namesmith"), At("prog/twin"), At("prog/namesmith")},
      {At("prog/namesmith"), "", At("prog/namesmith")},  // absolute: the working folder plays no part
      {"./namesmith", At("prog"), At("prog/namesmith")},
      {"namesmith", At("prog"), At("prog/namesmith")},  // a bare name is inside the working folder too
      {"namesmith", root_, ""},                          // never looked for anywhere else
      {"prog/namesmith", root_, At("prog/namesmith")},
      {"../namesmith", At("prog/twin"), At("prog/namesmith")},
      {"link", root_, At("prog/namesmith")},  // the file a link leads to
      {At("link"), "", At("prog/namesmith")},
      {"prog/missing", root_, ""},
      {"prog/plain", root_, ""},
      {"prog/twin", root_, ""},
      {"prog/namesmith/", root_, ""},
      {"prog/namesmith", "", ""},  // the working folder was unknown
      {"/dev/fd/987654", root_, ""},  // a descriptor that is not open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executed + " in " + c.working_folder);
    EXPECT_EQ(platform::ResolveStartPath(c.executed, c.working_folder), c.expected);
  }
}

}  // namespace
