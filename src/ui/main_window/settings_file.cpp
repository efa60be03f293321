#include "ui/main_window/settings_file.h"

#include <cmath>
#include <cstdlib>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "frame/globals.h"
#include "platform/forms.h"
#include "platform/ini_file.h"
#include "platform/program_dir.h"
#include "ui/main_window/candidate_record.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

// Whether config.dat was there at start-up but could not be read.
bool settingsUnreadable = false;

std::string Read(const char* key) {
  if (settingsUnreadable) return "";
  bool failed = false;
  std::string value = platform::ReadIniValue(configFilePath, kSettingsSection, key, "", &failed);
  settingsUnreadable = settingsUnreadable || failed;
  return value;
}

// A stored number: its leading numeric part; "" or no number reads as 0.
double AsNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

void ResetSettingsFileState() { settingsUnreadable = false; }

void RestoreSettings() {
  // A program folder that cannot be reached by its name may lead to another
  // folder's config.dat: none is read, and none is written.
  settingsUnreadable = !platform::ProgramDirectoryReachable();
  forms::SetText(kMainWindow, kSurnameBox, Read("姓氏"));
  forms::SetCurrentIndex(kMainWindow, kSexCombo, std::fabs(AsNumber(Read("性别"))) > 0.0000001 ? 1 : 0);
  forms::SetCurrentIndex(kMainWindow, kNameLengthCombo,
                         std::fabs(AsNumber(Read("名字个数")) - 1) <= 0.0000001 ? 1 : 0);
  forms::SetText(kMainWindow, kCombinationText, Read("组合的字"));
  forms::SetText(kMainWindow, kEnglishGivenName, Read("英文名字"));
  // The candidate list is read whole: cut at the profile read's 10,239 bytes
  // it would lose its last rows here and again in the file at the next exit.
  bool failed = false;
  const std::string records =
      settingsUnreadable ? "" : platform::ReadWholeIniValue(configFilePath, kSettingsSection, "名字记录", "", &failed);
  settingsUnreadable = settingsUnreadable || failed;
  int number = 0;
  for (const CandidateFields& fields : DecodeCandidateRecords(records)) {
    forms::Cells cells = {std::to_string(++number)};
    cells.insert(cells.end(), fields.begin(), fields.end());
    forms::ListAppendRow(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList, cells, false);
  }
}

bool SaveSettings() {
  if (settingsUnreadable) return false;
  bool written = true;
  auto Write = [&written](const char* key, const std::string& value) {
    written = platform::WriteIniValue(configFilePath, kSettingsSection, key, value) && written;
  };
  Write("姓氏", forms::GetText(kMainWindow, kSurnameBox));
  Write("性别", std::to_string(forms::GetCurrentIndex(kMainWindow, kSexCombo)));
  Write("名字个数", std::to_string(forms::GetCurrentIndex(kMainWindow, kNameLengthCombo)));
  Write("组合的字", forms::GetText(kMainWindow, kCombinationText));
  Write("英文名字", forms::GetText(kMainWindow, kEnglishGivenName));
  std::string records;
  const int rows = forms::ListRowCount(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList);
  for (int row = 0; row < rows; ++row) {
    CandidateFields fields;
    for (int column = 1; column <= 7; ++column) {
      fields[column - 1] =
          forms::ListGetCell(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList, row, column);
    }
    records += EncodeCandidateRecord(fields);
  }
  Write("名字记录", records);
  return written;
}
