// The element (五行属性) of a character, by the rule of the naming tradition
// that looks at the meaning of the radical first and at the sound second:
//   1. the radical, when its meaning belongs to an element:
//        金: 金 (钅)
//        木: 木, 竹, 艸 (艹), 禾
//        水: 水 (氵), 冫, 雨
//        火: 火 (灬), 日
//        土: 土, 山, 石
//   2. otherwise the initial of its reading:
//        b p m f → 水, d t n l → 火, g k h → 木,
//        j q x z c s zh ch sh r → 金, a zero initial (a o e y w) → 土.
// A character with neither such a radical nor a reading has no element.
#pragma once

#include <string>

namespace namedata {

// The element that Kangxi radical `radical` gives its characters; "" for a
// radical whose meaning gives none.
std::string RadicalElement(int radical);

// The element of a plain reading's initial (FullInitial of pinyin.h); "" for
// an empty reading.
std::string SoundElement(const std::string& plain_reading);

// The rule above: RadicalElement(radical), else SoundElement(plain_reading).
std::string ElementOf(int radical, const std::string& plain_reading);

}  // namespace namedata
