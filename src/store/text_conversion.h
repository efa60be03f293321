// Conversions between the program's GBK texts and the UTF-8 and UTF-16 byte
// arrays of the database engine and the web. A byte array is a std::string
// that may hold NUL bytes; a text is a std::string of GBK bytes.
#pragma once

#include <string>

using ByteArray = std::string;

// The UTF-8 form of `text` followed by one NUL byte ("" gives a single NUL).
// Returns an empty array when the conversion fails.
ByteArray GbkToUtf8(const std::string& text);

// The GBK text of exactly `utf8.size()` UTF-8 bytes, cut at the first NUL
// character. Returns "" for an empty array or when nothing converts.
std::string Utf8ToGbk(const ByteArray& utf8);

// UTF-8 bytes to UTF-16LE bytes, no terminator added.
ByteArray Utf8ToUtf16(const ByteArray& utf8);

// UTF-16LE bytes (an odd last byte is ignored) to GBK, cut at the first NUL.
std::string Utf16ToGbk(const ByteArray& utf16);

// UTF-8 bytes of a fetched page to GBK: Utf16ToGbk(Utf8ToUtf16(utf8)).
std::string Utf8ToGbkText(const ByteArray& utf8);
