// The names of the main window and of its controls (GBK): the one place that
// spells them. The window builder names its widgets from these (converted with
// platform::FromGbk), and the handlers and the generation runs address the
// controls by them through forms::.
#pragma once

#include <string>

namespace main_controls {

inline const std::string kMainWindow = "TalvoRarUzuMain";
inline const std::string kWholeWindow = "";  // the window itself

// The frame of the window: tabs, status bar, toolbar, menu styler, player.
inline const std::string kMainTabs = "高级选择夹1";
inline const std::string kStatusBar = "状态条1";
inline const std::string kToolbar = "工具条1";
inline const std::string kMenuStyler = "超级菜单1";
inline const std::string kMediaPlayer = "媒体播放1";
// Menus and menu items are named by their captions: the item that opens the
// mode page, and the result lists' pop-up menu.
inline const std::string kModeMenuItem = "模式选择";
inline const std::string kListMenu = "记录列表菜单";

// The progress panel shown during a run.
inline const std::string kProgressShape = "外形框_运行过程显示";
inline const std::string kProgressPicture = "图片框1";
inline const std::string kStatusLabel = "透明标签_状态";

// Pages of 高级选择夹1.
inline constexpr int kHighScorePage = 1;
inline constexpr int kPoemPage = 2;
inline constexpr int kCombinationPage = 3;
inline constexpr int kNicknamePage = 4;
inline constexpr int kEnglishPage = 5;
inline constexpr int kSuperAuspiciousPage = 9;
inline constexpr int kClassicPage = 10;

// The mode page: inputs of every run, the birth date, the mode radio buttons
// and the start button.
inline const std::string kModeGroup = "分组框1";
inline const std::string kSurnameBox = "编辑框_姓氏";
inline const std::string kGenerationCharLabel = "标签_设置辈份";
inline const std::string kSexCombo = "组合框_性别";
inline const std::string kNameLengthCombo = "组合框_名字个数";
inline const std::string kYearCombo = "组合框_年份";
inline const std::string kMonthCombo = "组合框_月份";
inline const std::string kDayCombo = "组合框_日子";
inline const std::string kHourCombo = "组合框_时间";
inline const std::string kMinuteCombo = "组合框_分钟";
inline const std::string kClassicRadio = "单选框_经典起名";
inline const std::string kHighScoreRadio = "单选框_高分起名";
inline const std::string kSuperAuspiciousRadio = "单选框_超吉起名";
inline const std::string kCombinationRadio = "单选框_组合起名";
inline const std::string kPoemRadio = "单选框_诗词起名";
inline const std::string kNicknameRadio = "单选框_起小名";
inline const std::string kEnglishRadio = "单选框_起英文名";
inline const std::string kStartButton = "按钮_起名";
inline const std::string kStartPageBrowser = "互联网浏览器1";

// The high-score page.
inline const std::string kHighScoreAgain = "按钮_再生成一次";
inline const std::string kHighScorePause = "按钮_高分暂停";
inline const std::string kHighScoreStop = "按钮_高分停止";
inline const std::string kHighScoreExport = "按钮_高分导出";
inline const std::string kHighScoreNamesOnly = "选择框_高分起名_只导出姓名和评分";
inline const std::string kHighScoreList = "超级列表框_高分起名";

// The poem page: its own tab control (page 1 the characters of the poem,
// page 2 the names), the poet and poem lists, the poem's page and the
// character boxes (the template box is named 选择框1, its copies 选择框1_N).
inline const std::string kPoemTabs = "高级选择夹2";
inline constexpr int kPoemNamesPage = 2;
inline const std::string kPoetList = "超级列表框_诗人列表";
inline const std::string kPoemTitles = "超级列表框_诗词残";
inline const std::string kPoemView = "网页浏览框1";
inline const std::string kUsePoemButton = "按钮2";
inline const std::string kPoemCharGroup = "分组框_诗词字符";
inline const std::string kPoemCharScroll = "poemCharScroll";
inline const std::string kPoemCharPanel = "poemCharPanel";
inline const std::string kPoemCharTemplate = "选择框1";
inline const std::string kSelectAllCharsButton = "按钮3";
inline const std::string kInvertCharsButton = "按钮6";
inline const std::string kClearCharsButton = "按钮4";
inline const std::string kPoemGenerate = "按钮_诗词起名";
inline const std::string kPoemList = "超级列表框_诗名列表";

// The combination page.
inline const std::string kCombinationText = "编辑框_组合的字";
inline const std::string kCombinationGenerate = "按钮_组合起名";
inline const std::string kCombinationStop = "按钮_组合起名_停止";
inline const std::string kCombinationExport = "按钮_组合起名_导出列表";
inline const std::string kCombinationNamesOnly = "选择框_组合起名_只导出姓名和评分";
inline const std::string kCombinationList = "超级列表框_组合列表";

// The nickname page: the pattern radio buttons, in the order in which the
// pattern builder tests them, its buttons and its list.
inline const std::string kPatternDouble = "单选框_AA型";
inline const std::string kPatternLittle = "单选框_小A型";
inline const std::string kPatternSuffix = "单选框_A儿型";
inline const std::string kPatternDear = "单选框_阿A型";
inline const std::string kNicknameGenerate = "按钮_起小名";
inline const std::string kNicknameExport = "按钮_起小名_导出";
inline const std::string kNicknameList = "超级列表框_小名列表";

// The English page: the names, the style radio buttons (style values 1, 2,
// 3 in this order), the length combo boxes, its buttons and its list.
inline const std::string kEnglishSurnameBox = "编辑框_英文姓氏";
inline const std::string kEnglishGivenName = "编辑框_英文名字";
inline const std::string kStyleMasculine = "单选框_男性化";
inline const std::string kStyleFeminine = "单选框_女性化";
inline const std::string kStyleNeutral = "单选框_中性化";
inline const std::string kMinLengthCombo = "组合框_日子1";
inline const std::string kMaxLengthCombo = "组合框_时间1";
inline const std::string kEnglishGenerate = "按钮_英文起名";
inline const std::string kEnglishExport = "按钮_英文起名_导出";
inline const std::string kEnglishList = "超级列表框_英文列表";

// The super-auspicious page. The element filters: the group, the four master
// boxes (rows 0 to 3) and the element boxes, named element + row.
inline const std::string kElementFilterGroup = "分组框_五行筛选条件设置";
inline const std::string kSecondCharMaster = "选择框_第二个字五行限定";
inline const std::string kThirdCharMaster = "选择框_第三个字五行限定";
inline const std::string kMustHaveMaster = "选择框_所有字必带五行";
inline const std::string kMustNotHaveMaster = "选择框_所有字不能带五行";
inline const char* const kElementBoxPrefixes[5] = {"选择框_金", "选择框_木", "选择框_水", "选择框_火", "选择框_土"};
inline const std::string kSuperGenerate = "按钮_超吉生成";
inline const std::string kSuperPause = "按钮_超吉暂停";
inline const std::string kSuperStop = "按钮_超吉停止";
inline const std::string kSuperExport = "按钮_超吉导出";
inline const std::string kSuperNamesOnly = "选择框_只导出姓名和评分";
inline const std::string kSuperList = "超级列表框_超吉起名";

// The classic page.
inline const std::string kClassicText = "编辑框_经典名字";
inline const std::string kClassicGenerate = "按钮_经典生成";
inline const std::string kClassicExport = "按钮_经典导出";

}  // namespace main_controls
