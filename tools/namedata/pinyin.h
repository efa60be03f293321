// Pinyin columns of the character dictionary.
//
// 拼音1 is the reading without tone marks, lower case, ü written v ("lv");
// 拼音2 the reading with tone marks ("lǜ"), or with a tone digit where GBK
// cannot write the marked letter. A character with several readings shows
// its first (Unihan's kMandarin, else kHanyuPinyin, else kXHC1983).
//
// 声母 holds ONE letter. The column is one character wide, and its reader,
// the English-name mode, maps the initial of a Chinese given name to the key
// of English names (j→g, q→ch, x→sh, z→th, c→s, k→ch, ...). The initials zh,
// ch and sh are therefore stored as their first letter z, c and s: zh then
// gives the key th and ch and sh give s, keys that the English-name table
// serves. Stored whole, "zh" would be a key that no English name has, and
// every given name starting with zh, ch or sh would find no English name.
// Syllables with a zero initial (a, o, e and those written with y or w) leave
// 声母 empty; the English mode then takes the first letter of 拼音1 (a, o, e,
// y or w), which is why 拼音1 is plain lower-case ASCII.
//
// 韵母 is the final in its standard form: the syllable without its full
// initial, and for zero-initial syllables the final that y or w stand for
// (yang → iang, wu → u, yu → v). It may exceed the declared width of 3.
#pragma once

#include <string>

#include "unihan.h"

namespace namedata {

struct PinyinColumns {
  std::string plain;    // 拼音1
  std::string marked;   // 拼音2
  std::string initial;  // 声母, one letter or empty
  std::string final;    // 韵母
};

// The first tone-marked reading that Unihan gives for the entry; "" when none.
std::string FirstReading(const UnihanEntry& entry);

// All distinct tone-marked readings of the entry, in Unihan's order.
std::string AllReadings(const UnihanEntry& entry);

// The four columns of one tone-marked reading ("" gives four empty texts).
PinyinColumns PinyinColumnsOf(const std::string& marked_reading);

// The full initial of a plain reading: "zh", "ch", "sh", a single consonant,
// or "" for a zero initial (a, o, e, y, w, and readings that are no syllable).
std::string FullInitial(const std::string& plain);

}  // namespace namedata
