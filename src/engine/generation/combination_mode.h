// The combination mode: names from the characters that the user typed into
// 编辑框_组合的字. The GB2312 hanzi of the text (a character typed twice is two
// pool elements) and the family name, whatever its characters, form the
// pool; the pair builder pairs them up and every candidate without the
// family name is listed in 超级列表框_组合列表, sorted by score at the end. A text of more than
// kMostCombinationChars hanzi (mode_texts.h) is refused with a box before
// any pool is built: its candidates would not fit in memory.
#pragma once

#include <memory>

#include "engine/generation/naming_mode.h"

std::unique_ptr<NamingMode> MakeCombinationMode();
