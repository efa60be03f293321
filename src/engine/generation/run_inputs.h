// The inputs that a generation run reads from the main window.
#pragma once

#include <cstdint>
#include <string>

// The family name as 编辑框_姓氏 holds it at this moment, without the blanks
// around it (TrimName). Cheap enough to read afresh before every candidate.
// The runs and the windows that use the family name read it here.
std::string ReadSurname();

// The text of the selected item of 组合框_性别 ("男", "女", or anything else).
std::string ReadSex();

// The number of characters in a given name: 2 when 组合框_名字个数 shows "二字", else 1.
int32_t ReadNameLength();

// Whether a check box or radio button of the main window is ticked.
bool IsTicked(const std::string& control);
