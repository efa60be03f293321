// The nickname mode: every usable character of the built-in nickname pool
// (NicknameChars, in stored order, its duplicates kept) put into the pattern
// whose radio button is checked (AA, 小A, A儿 or 阿A); every candidate
// without the family name is listed in 超级列表框_小名列表, sorted by score. The
// name length plays no part: every pattern gives two characters.
#pragma once

#include <memory>
#include <string>

#include "engine/generation/naming_mode.h"

// The candidate of the checked pattern for pool character `character`: the
// pattern radio buttons are tested in the order AA, 小A, A儿, 阿A and the
// first checked one applies; "" when none is checked.
std::string NicknameCandidate(const std::string& character);

std::unique_ptr<NamingMode> MakeNicknameMode();
