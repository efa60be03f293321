/*
 * Converts paths between the program's GB18030 form and the file system's UTF-8, and renders a
 * path as GBK for display.
 */
#include "platform/native_path.h"

#include "platform/codepage.h"

namespace platform {

std::string NativePath(const std::string& path) {
  std::string out;
  ConvertCodePage(kGb18030, kUtf8, path.data(), path.size(), &out);
  return out;
}

std::string FromNativePath(const std::string& native_path) {
  std::string out;
  ConvertCodePage(kUtf8, kGb18030, native_path.data(), native_path.size(), &out);
  return out;
}

bool IsNativePathKept(const std::string& native_path) {
  // Invalid UTF-8 comes back from FromNativePath with "?" in place of bytes, so the round trip no
  // longer matches.
  return NativePath(FromNativePath(native_path)) == native_path;
}

std::string PathForDisplay(const std::string& path) {
  // Through UTF-8, which steps over a character GBK lacks as a whole.
  const std::string native = NativePath(path);
  std::string out;
  ConvertCodePage(kUtf8, kGbk, native.data(), native.size(), &out);
  return out;
}

}  // namespace platform
