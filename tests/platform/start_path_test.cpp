#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "platform/start_path.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// A tree of folders with program files:
//   prog/namesmith (executable), link -> prog/namesmith
//   bin1/tool, bin2/tool (both executable), bin1/plain (not executable),
//   bin2/plain, bin1/twin/ (a folder), bin2/twin, bin2/namesmith-less
class StartPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = fs::canonical(dir_.path().toStdString()).string();
    for (const char* folder : {"prog", "bin1", "bin2", "bin1/twin"}) fs::create_directories(At(folder));
    for (const char* program : {"prog/namesmith", "bin1/tool", "bin2/tool", "bin2/plain", "bin2/twin"}) {
      Put(At(program), "#!/bin/sh\n");
      chmod(At(program).c_str(), 0755);
    }
    Put(At("bin1/plain"), "text");
    chmod(At("bin1/plain").c_str(), 0644);
    fs::create_symlink("prog/namesmith", At("link"));
  }

  std::string At(const std::string& relative) const { return root_ + "/" + relative; }

  QTemporaryDir dir_;
  std::string root_;
};

TEST_F(StartPathTest, FindsTheProgramFileAsAShellWould) {
  const std::string path = At("bin1") + ":" + At("bin2");
  const struct Case {
    const char* argv0;
    std::string working_folder;
    std::string path_variable;  // "-" for an unset PATH
    std::string expected;       // "" for nothing found
  } cases[] = {
      // A name with a "/": absolute, or inside the working folder.
      {"", At("prog"), path, ""},
      {"/", At("prog"), path, ""},
      {"./namesmith", At("prog"), path, At("prog/namesmith")},
      {"prog/namesmith", root_, path, At("prog/namesmith")},
      {"../prog/namesmith", At("bin1"), path, At("prog/namesmith")},
      {"link", root_, path, ""},  // no "/": looked for in PATH only
      {"./link", root_, path, At("prog/namesmith")},
      {"prog/missing", root_, path, ""},
      {"bin1/plain", root_, path, ""},
      {"bin1/twin", root_, path, ""},
      {"prog/namesmith", "", path, ""},  // the working folder was unknown
      // A name without one: the first executable plain file in PATH.
      {"tool", At("prog"), path, At("bin1/tool")},
      {"plain", At("prog"), path, At("bin2/plain")},
      {"twin", At("prog"), path, At("bin2/twin")},
      {"namesmith", At("prog"), path, ""},  // never the working folder by itself
      {"namesmith", At("prog"), "-", ""},
      {"namesmith", At("prog"), "", At("prog/namesmith")},  // an empty entry is the working folder
      {"namesmith", At("prog"), At("bin1") + "::" + At("bin2"), At("prog/namesmith")},
      {"namesmith", At("prog"), At("bin1") + ":", At("prog/namesmith")},
      {"namesmith", root_, "prog", At("prog/namesmith")},  // a relative entry, inside the working folder
      {"tool", At("prog"), "/nonexistent:" + At("bin2"), At("bin2/tool")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.argv0) + " in " + c.working_folder + " with PATH " + c.path_variable);
    const char* path_variable = c.path_variable == "-" ? nullptr : c.path_variable.c_str();
    EXPECT_EQ(platform::ResolveStartPath(c.argv0, c.working_folder, path_variable), c.expected);
  }
}

}  // namespace
