// The boundary between the program's GBK texts and Qt's QString.
#pragma once

#include <QString>

#include <string>

namespace platform {

// GBK bytes to a QString (through UTF-8; Qt 6 has no GBK codec).
QString FromGbk(const std::string& gbk);

// A path in the program's form (see native_path.h) as Qt names the file.
QString FromPath(const std::string& path);

// A QString to GBK bytes; characters GBK cannot hold become "?".
std::string ToGbk(const QString& text);

// GBK bytes to UTF-8 bytes, for logs and standard error.
std::string ToUtf8(const std::string& gbk);

}  // namespace platform
