// The fixed texts that a generation run shows (GBK). Numbers are inserted
// between the two halves of a split text.
#pragma once

namespace run_texts {

// Every run.
inline constexpr const char* kRunStarting = "正在生成,请稍等1-15分钟,你可以最小化窗口......";
inline constexpr const char* kEnterSurname = "请输入姓氏";
inline constexpr const char* kEnterGivenName = "请输入名字";
inline constexpr const char* kHintTitle = "提示";
inline constexpr const char* kNameLengthTwo = "二字";
inline constexpr const char* kMale = "男";
inline constexpr const char* kFemale = "女";
// "姓氏中的“" character "”不是字库中的汉字，无法按笔画评分。"; a given name or
// fixed character starts with "名字中的“" instead.
inline constexpr const char* kUnscorableSurnameBefore = "姓氏中的“";
inline constexpr const char* kUnscorableGivenNameBefore = "名字中的“";
inline constexpr const char* kUnscorableSurnameAfter = "”不是字库中的汉字，无法按笔画评分。";
// A run that runs out of memory ends with this box.
inline constexpr const char* kOutOfMemory = "内存不足，本次起名已停止。";

// Pair builder.
inline constexpr const char* kCountingNames = "正在统计要生成名字的数量，请稍侯......";
inline constexpr const char* kOneCharacterNames =
    "一字名数理得分较低并且只能生成一千多个名字,所以软件自动降低评分标准!";

// High-score mode.
inline constexpr const char* kHighScoreStarting =
    "正在使用【高分起名】模式生成名字,请稍等1-15分钟,你可以最小化窗口......";
inline constexpr const char* kFixedCharShowsAll = "设定辈份后,产生的名字较少,所以系统将显示全部名字";
inline constexpr const char* kRowLimitBefore = "本次最多添加10000个符合条件的名字。已添加";
inline constexpr const char* kAnalyzingBefore = "本次将从";
inline constexpr const char* kAnalyzingMiddle = "个姓名中分析有多少个符合条件的名字。已添加";
inline constexpr const char* kCountAfter = "个";
inline constexpr const char* kAddedName = "添加姓名:";
inline constexpr const char* kAddedSoFar = "。已累积添加";
inline constexpr const char* kDoneShortStatus = "生成名字完成，你可以双击姓名查看详细解释或重新点生成名字";
inline constexpr const char* kDoneShortBox = "生成名字完成，你可以双击姓名查看详细解释";
inline constexpr const char* kDoneLongStatus =
    "生成名字完成，你可以双击姓名查看详细解释或重新点生成名字.不满意请继续点[生成名字]";
inline constexpr const char* kDoneLongBox = "生成名字完成，你可以双击姓名查看详细解释.不满意请继续点[生成名字]";

// Super-auspicious mode.
inline constexpr const char* kSuperStarting = "[超吉起名]生成名时间比较久,请等3-30分钟,你可以最小化窗口......";
inline constexpr const char* kSuperAnalyzingBefore = "正在分析要生成超吉名字的字符,分析时间需要比较久,请稍等(";
inline constexpr const char* kSuperAnalyzingAfter = ")......";
inline constexpr const char* kSuperSetsDone = "分析超吉字符完成,正在集合名字,请稍等.......";
inline constexpr const char* kSuperScoring = "正在使用[超吉起名]生成名字,此过程需要时间比较久,请耐心等待.......";
inline constexpr const char* kSuperRemainingBefore = "正在分析符合条件的姓名。还有";
inline constexpr const char* kSuperRemainingAfter = "个要分析,您可以[暂停]查看已生成的名字,不满意再[继续].....";
inline constexpr const char* kSuperAddedSoFar = "。已累积添加符合条件的有";
inline constexpr const char* kSuperAddedAfter = "个姓名";
inline constexpr const char* kSuperDone = "[超吉起名]生成名字完成，你可以双击姓名查看详细解释";
inline constexpr const char* kAllElements = "金木水火土";

}  // namespace run_texts
