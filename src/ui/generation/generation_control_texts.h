// The fixed texts of the generation controls, the element filters and the
// fixed-character window (GBK). The controls themselves are named in
// controls/main_window_controls.h and controls/generation_char_window_controls.h.
#pragma once

namespace control_texts {

inline constexpr char kPause[] = "暂停";
inline constexpr char kResume[] = "继续";
inline constexpr char kPaused[] = "已暂停生成名字!";
inline constexpr char kHintTitle[] = "提示";
inline constexpr char kEnterSurname[] = "请输入姓氏!";
inline constexpr char kFixedCharOnlyHighScore[] =
    "你设置了指定辈份，只能使用【高分起名】模式，如果要使用其它起名模式，请先取消辈份设置";
inline constexpr char kEnterSecondChar[] = "请输入所设定的第二个字";
inline constexpr char kEnterThirdChar[] = "请输入所设定的第三个字";

}  // namespace control_texts
