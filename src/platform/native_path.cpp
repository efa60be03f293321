#include "platform/native_path.h"

#include "platform/codepage.h"

namespace platform {

std::string NativePath(const std::string& gbk_path) {
  std::string out;
  ConvertCodePage(kGbk, kUtf8, gbk_path.data(), gbk_path.size(), &out);
  return out;
}

std::string FromNativePath(const std::string& native_path) {
  std::string out;
  ConvertCodePage(kUtf8, kGbk, native_path.data(), native_path.size(), &out);
  return out;
}

}  // namespace platform
