#include "ui/lists/name_list_details.h"

#include <string>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls/name_score_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "engine/generation/run_inputs.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "ui/lists/candidate_entry.h"
#include "ui/details/name_detail_window.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

constexpr char kPauseOrStopFirst[] = "需要先停止或暂停起名操作才能查看姓名详细解释";
constexpr char kStopFirst[] = "请先停止当前起名操作";

struct NameParts {
  std::string family;
  std::string given;
};

// The selected row of the list, or -1 when there is none or its column 1 is
// empty; `full_name` gets column 1.
int SelectedName(const std::string& window, const std::string& list, std::string* full_name) {
  const int row = forms::ListSelectedRow(window, list);
  if (row < 0) return -1;
  *full_name = forms::ListGetCell(window, list, row, name_list_columns::kFullName);
  return full_name->empty() ? -1 : row;
}

NameParts SplitByFamilyNameBox(const std::string& full_name) {
  NameParts parts{ReadSurname(), std::string()};
  parts.given = GivenNameAfterFamilyName(full_name, parts.family);
  return parts;
}

NameParts SplitAtLineBreak(const std::string& full_name) {
  const size_t at = full_name.find("\r\n");
  if (at == std::string::npos) return {std::string(), full_name};
  return {full_name.substr(0, at), full_name.substr(at + 2)};
}

void OpenFromResultList(const std::string& list, bool add_to_candidates) {
  std::string full_name;
  const int row = SelectedName(kMainWindow, list, &full_name);
  if (row < 0) return;
  const NameParts name = SplitByFamilyNameBox(full_name);
  // A name part that comes out empty cannot be analysed: the request ends
  // without a window and without a candidate.
  if (name.family.empty() || name.given.empty()) return;
  OpenNameDetails(full_name, name.family, name.given);
  // The poem and nickname lists remember a viewed name as a candidate.
  if (add_to_candidates) AddCandidateFromResultRow(list, row, name.family, name.given);
}

void OpenFromLineBreakList(const std::string& window, const std::string& list) {
  std::string full_name;
  if (SelectedName(window, list, &full_name) < 0) return;
  const NameParts name = SplitAtLineBreak(full_name);
  OpenNameDetails(full_name, name.family, name.given);
}

// A high-score or super-auspicious run may be viewed once paused: then its
// pause button reads 继续 instead of 暂停.
bool RunningUnpaused(const std::string& stop_button, const std::string& pause_button) {
  return forms::IsEnabled(kMainWindow, stop_button) && forms::GetText(kMainWindow, pause_button) == "暂停";
}

}  // namespace

void OnHighScoreListDoubleClicked() {
  if (RunningUnpaused(kHighScoreStop, kHighScorePause)) {
    ShowMessage(kPauseOrStopFirst);
    return;
  }
  OpenFromResultList(kHighScoreList, false);
}

void OnSuperAuspiciousListDoubleClicked() {
  if (RunningUnpaused(kSuperStop, kSuperPause)) {
    ShowMessage(kPauseOrStopFirst);
    return;
  }
  OpenFromResultList(kSuperList, false);
}

void OnCombinationListDoubleClicked() {
  if (forms::IsEnabled(kMainWindow, kCombinationStop)) {
    ShowMessage(kStopFirst, platform::kMbOk | platform::kMbSystemModal, "提示");
    return;
  }
  OpenFromResultList(kCombinationList, false);
}

void OnPoemNameListDoubleClicked() { OpenFromResultList(kPoemList, true); }

void OnNicknameListDoubleClicked() { OpenFromResultList(kNicknameList, true); }

void OnCandidateListDoubleClicked() {
  OpenFromLineBreakList(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList);
}

void OnScoreListDoubleClicked() {
  OpenFromLineBreakList(name_score_controls::kNameScoreWindow, name_score_controls::kScoreList);
}
