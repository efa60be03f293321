/*
 * Converts between the program's GBK bytes and QString by way of UTF-8, since Qt has no GBK codec.
 */
#include "platform/qt_text.h"

#include <QFile>

#include "platform/codepage.h"
#include "platform/native_path.h"

namespace platform {

QString FromGbk(const std::string& gbk) {
  return QString::fromUtf8(ToUtf8(gbk));
}

QString FromPath(const std::string& path) {
  const std::string native = NativePath(path);
  // The path's native UTF-8 bytes are decoded the way Qt decodes file names.
  return QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
}

std::string ToGbk(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  std::string out;
  // Characters GBK lacks become "?" in the UTF-8 to GBK step.
  ConvertCodePage(kUtf8, kGbk, utf8.constData(), utf8.size(), &out);
  return out;
}

std::string ToUtf8(const std::string& gbk) {
  std::string out;
  ConvertCodePage(kGbk, kUtf8, gbk.data(), gbk.size(), &out);
  return out;
}

}  // namespace platform
