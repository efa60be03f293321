// The classic mode: every built-in name of the child's sex and the chosen
// length, once per occurrence in its pool, in a new random order, each
// written after the family name, as one text in 编辑框_经典名字 (page 10 of
// 高级选择夹1). It writes its whole output in the pool step and scores
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/generation/naming_mode.h"

// Entry `index` (counted from 1) of the classic text: family name, name, the
// gap (two blanks for two-character names, three for one-character names),
// and, after every 14th (two-character) or 16th (one-character) entry, two
// line breaks, so an empty line follows.
std::string ClassicEntry(const std::string& surname, const std::string& name, size_t index, int32_t nameLength);

std::unique_ptr<NamingMode> MakeClassicMode();
