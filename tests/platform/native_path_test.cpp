#include <gtest/gtest.h>

#include "platform/native_path.h"

namespace {

// Literals here are compiled to GBK bytes; names of the file system are
// written as UTF-8 bytes.
TEST(NativePathTest, EveryUtf8NameSurvivesTheProgramsForm) {
  struct Case {
    const char* native;
    const char* display;  // the GBK text a message shows
  } cases[] = {
      {"/home/user/namesmith", "/home/user/namesmith"},
      {"/home/\xE5\xBC\xA0\xE4\xB8\x89/x", "/home/张三/x"},  // 张三 keep their GBK bytes
      {"/home/s\xC3\xB8ren/namesmith", "/home/s?ren/namesmith"},
      {"/home/\xEA\xB9\x80\xEB\xAF\xBC\xEC\xA4\x80/a b", "/home/\?\?\?/a b"},  // 김민준
      {"/tmp/\xF0\x9F\x98\x80", "/tmp/?"},  // outside the basic plane
  };
  for (const Case& c : cases) {
    const std::string path = platform::FromNativePath(c.native);
    EXPECT_TRUE(platform::IsNativePathKept(c.native)) << c.native;
    EXPECT_EQ(platform::NativePath(path), c.native);
    EXPECT_EQ(platform::PathForDisplay(path), c.display) << c.native;
  }
  EXPECT_EQ(platform::FromNativePath("/home/\xE5\xBC\xA0\xE4\xB8\x89/x"), "/home/张三/x");
  EXPECT_EQ(platform::NativePath("/data/张三.txt"), "/data/\xE5\xBC\xA0\xE4\xB8\x89.txt");
  // A name in a legacy single-byte encoding is no UTF-8 and cannot be kept.
  EXPECT_FALSE(platform::IsNativePathKept("/home/s\xF8ren"));
}

}  // namespace
