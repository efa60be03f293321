// The names of the fixed-character window and of its controls (GBK), spelled
// only here (see main_window_controls.h).
#pragma once

#include <string>

namespace generation_char_controls {

inline const std::string kGenerationCharWindow = "GenerationCharWindow";
inline const std::string kNoFixedCharRadio = "单选框_不设置辈份";
inline const std::string kSecondCharRadio = "单选框_设置第二个字";
inline const std::string kThirdCharRadio = "单选框_设置第三个字";
inline const std::string kSecondCharBox = "编辑框_第二个字";
inline const std::string kThirdCharBox = "编辑框_第三个字";
inline const std::string kOkButton = "按钮_辈份确定";
inline const std::string kCancelButton = "按钮_辈份取消";

}  // namespace generation_char_controls
