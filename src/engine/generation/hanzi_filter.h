// Filters that keep the GB2312 hanzi of a GBK text: the characters that the
// combination mode accepts from what the user typed.
#pragma once

#include <string>

// True when `piece` (one character as a rule), with its half-width and
// full-width spaces removed, is at least two bytes long and starts with a
// GB2312 hanzi: first byte 0xB0..0xF7, second byte 0xA1..0xFE. So 啊 is one,
// while 璟 (0xAD 0x5A, a GBK extension), "，" and ASCII letters are not.
bool IsHanzi(const std::string& piece);

// The GB2312 hanzi of `text`, in their order. Spaces of both widths are
// removed first; the rest is cut into pieces (a byte of 0x80 or above with
// the byte after it, any other byte alone, a lone high byte at the end
// alone) and the pieces for which IsHanzi holds are kept.
std::string KeepHanzi(const std::string& text);
