// The names and fixed texts of the generation controls, the element filters
// and the fixed-character window (GBK). The controls that a run itself reads
// and writes are named in engine/generation/main_window_controls.h.
#pragma once

namespace control_names {

inline constexpr char kStartButton[] = "按钮_起名";
inline constexpr char kEnglishSurnameBox[] = "编辑框_英文姓氏";
inline constexpr char kEnglishList[] = "超级列表框_英文列表";
inline constexpr char kNicknameList[] = "超级列表框_小名列表";
inline constexpr char kPoetList[] = "超级列表框_诗人列表";
inline constexpr char kGenerationCharLabel[] = "标签_设置辈份";

// Pages of 高级选择夹1.
inline constexpr int kPoemPage = 2;
inline constexpr int kCombinationPage = 3;
inline constexpr int kNicknamePage = 4;
inline constexpr int kEnglishPage = 5;
inline constexpr int kSuperAuspiciousPage = 9;

// The fixed-character window.
inline constexpr char kGenerationCharWindow[] = "GenerationCharWindow";
inline constexpr char kNoFixedCharRadio[] = "单选框_不设置辈份";
inline constexpr char kSecondCharRadio[] = "单选框_设置第二个字";
inline constexpr char kThirdCharRadio[] = "单选框_设置第三个字";
inline constexpr char kSecondCharBox[] = "编辑框_第二个字";
inline constexpr char kThirdCharBox[] = "编辑框_第三个字";

}  // namespace control_names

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
