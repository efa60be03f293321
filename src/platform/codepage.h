// Code page conversion over iconv, the stand-in for MultiByteToWideChar and
// WideCharToMultiByte. Code pages: 936 (GBK), 65001 (UTF-8), 1200 (UTF-16LE),
// 54936 (GB18030: GBK's bytes for every character GBK holds, four-byte
// sequences for all others).
#pragma once

#include <string>

namespace platform {

enum CodePage { kGbk = 936, kUtf8 = 65001, kUtf16 = 1200, kGb18030 = 54936 };

// Converts `size` bytes at `data` from one code page to another. A character
// the target cannot hold becomes one "?" (the default character); so does
// every byte that starts no well-formed character (a cut or malformed
// sequence), and the conversion goes on at the next byte. Returns false only
// when iconv itself cannot be used.
bool ConvertCodePage(CodePage from, CodePage to, const char* data, size_t size, std::string* out);

}  // namespace platform
