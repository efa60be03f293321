#include "platform/qt_text.h"

#include "platform/codepage.h"

namespace platform {

QString FromGbk(const std::string& gbk) {
  return QString::fromUtf8(ToUtf8(gbk));
}

std::string ToGbk(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  std::string out;
  ConvertCodePage(kUtf8, kGbk, utf8.constData(), utf8.size(), &out);
  return out;
}

std::string ToUtf8(const std::string& gbk) {
  std::string out;
  ConvertCodePage(kGbk, kUtf8, gbk.data(), gbk.size(), &out);
  return out;
}

}  // namespace platform
