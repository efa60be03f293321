// The English mode: English given names whose key sounds like the first
// character of the Chinese given name in 编辑框_英文名字 (trimmed) and whose style
// (masculine 1, feminine 2, neutral 3; 0 with no style radio button checked)
// is the chosen one, from MK_EName in table order, into 超级列表框_英文列表 as
// rows number, Name, Cnword, Mean. It writes its whole output in the pool
// step and scores nothing; the list holds exactly this run's rows.
#pragma once

#include <memory>

#include "engine/generation/naming_mode.h"

std::unique_ptr<NamingMode> MakeEnglishMode();
