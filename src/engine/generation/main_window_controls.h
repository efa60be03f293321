// The names of the windows and controls that a generation run reads and
// writes, as the windows give them to their controls (GBK).
#pragma once

#include <string>

namespace run_controls {

inline const std::string kMainWindow = "TalvoRarUzuMain";
inline const std::string kCandidateWindow = "CandidateNamesWindow";
inline const std::string kWholeWindow = "";  // the window itself

// Inputs of every run.
inline const std::string kSurnameBox = "编辑框_姓氏";
inline const std::string kSexCombo = "组合框_性别";
inline const std::string kNameLengthCombo = "组合框_名字个数";

// Mode radio buttons.
inline const std::string kHighScoreRadio = "单选框_高分起名";
inline const std::string kClassicRadio = "单选框_经典起名";
inline const std::string kSuperAuspiciousRadio = "单选框_超吉起名";
inline const std::string kPoemRadio = "单选框_诗词起名";
inline const std::string kCombinationRadio = "单选框_组合起名";
inline const std::string kNicknameRadio = "单选框_起小名";
inline const std::string kEnglishRadio = "单选框_起英文名";

// Progress and state of the run.
inline const std::string kStatusLabel = "透明标签_状态";
inline const std::string kProgressShape = "外形框_运行过程显示";
inline const std::string kStatusBar = "状态条1";
inline const std::string kToolbar = "工具条1";
inline const std::string kModeMenuItem = "模式选择";
inline const std::string kMainTabs = "高级选择夹1";

// Buttons.
inline const std::string kHighScoreStop = "按钮_高分停止";
inline const std::string kHighScorePause = "按钮_高分暂停";
inline const std::string kHighScoreExport = "按钮_高分导出";
inline const std::string kHighScoreAgain = "按钮_再生成一次";
inline const std::string kSuperStop = "按钮_超吉停止";
inline const std::string kSuperPause = "按钮_超吉暂停";
inline const std::string kSuperExport = "按钮_超吉导出";
inline const std::string kSuperGenerate = "按钮_超吉生成";
inline const std::string kNicknameGenerate = "按钮_起小名";
inline const std::string kCombinationGenerate = "按钮_组合起名";

// Result lists.
inline const std::string kHighScoreList = "超级列表框_高分起名";
inline const std::string kSuperList = "超级列表框_超吉起名";
inline const std::string kCombinationList = "超级列表框_组合列表";

// The element filters of the super-auspicious mode: the group, the four
// master boxes (rows 0 to 3) and the element boxes, named element + row.
inline const std::string kElementFilterGroup = "分组框_五行筛选条件设置";
inline const std::string kSecondCharMaster = "选择框_第二个字五行限定";
inline const std::string kThirdCharMaster = "选择框_第三个字五行限定";
inline const std::string kMustHaveMaster = "选择框_所有字必带五行";
inline const std::string kMustNotHaveMaster = "选择框_所有字不能带五行";
inline const char* const kElementBoxPrefixes[5] = {"选择框_金", "选择框_木", "选择框_水", "选择框_火", "选择框_土"};

// Page of 高级选择夹1 that shows the high-score list.
constexpr int kHighScorePage = 1;

}  // namespace run_controls
