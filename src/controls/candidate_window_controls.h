// The names of the candidate-names window and of its controls (GBK), spelled
// only here (see main_window_controls.h).
#pragma once

#include <string>

namespace candidate_controls {

inline const std::string kCandidateWindow = "CandidateNamesWindow";
inline const std::string kCandidateList = "超级列表框_记录列表";
inline const std::string kCandidateExport = "按钮_备选名字_导出列表";
// The list's context menu and its one item, named (and captioned) so.
inline const std::string kCandidateMenu = "记录列表菜单";
inline const std::string kRemoveItem = "删除名单";

}  // namespace candidate_controls
