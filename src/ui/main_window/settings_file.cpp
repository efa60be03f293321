#include "ui/main_window/settings_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "frame/globals.h"
#include "platform/forms.h"
#include "platform/ini_file.h"
#include "platform/program_dir.h"
#include "platform/single_instance.h"
#include "ui/main_window/candidate_record.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

// config.dat as read at start-up (or found missing or unreadable there); the
// exit sets its keys and writes it back.
platform::IniDocument settingsDocument;
// True once SaveSettings has run on what was last read.
bool saveTried = false;

// A stored number: its leading numeric part; "" or no number reads as 0.
double AsNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The rows whose records foretell the size of the whole list.
constexpr int kSampleRows = 1024;

// Makes room in `records`, which holds the records of the first kSampleRows
// rows, for those of all `rows`, with some to spare: a long list is then not
// copied over and over while it grows. (Room that stays unused costs no
// memory, and room that cannot be had is no loss: the list grows as it
// goes.)
void ReserveForRows(int rows, std::string* records) {
  try {
    records->reserve(records->size() / kSampleRows * static_cast<size_t>(rows) / 2 * 3);
  } catch (const std::exception&) {
  }
}

}  // namespace

void ResetSettingsFileState() {
  settingsDocument = platform::IniDocument();
  saveTried = false;
}

std::string StoredSetting(const char* key) { return settingsDocument.Value(kSettingsSection, key); }

void RestoreSettings() {
  // A program folder that cannot be reached by its name may lead to another
  // folder's config.dat: none is read, and none is written.
  settingsDocument = platform::ProgramDirectoryReachable() ? platform::IniDocument::Read(configFilePath)
                                                           : platform::IniDocument::Unreadable();
  saveTried = false;
  forms::SetText(kMainWindow, kSurnameBox, StoredSetting("姓氏"));
  forms::SetCurrentIndex(kMainWindow, kSexCombo, std::fabs(AsNumber(StoredSetting("性别"))) > 0.0000001 ? 1 : 0);
  forms::SetCurrentIndex(kMainWindow, kNameLengthCombo,
                         std::fabs(AsNumber(StoredSetting("名字个数")) - 1) <= 0.0000001 ? 1 : 0);
  forms::SetText(kMainWindow, kCombinationText, StoredSetting("组合的字"));
  forms::SetText(kMainWindow, kEnglishGivenName, StoredSetting("英文名字"));
  // The candidate list is read whole: cut at the profile read's 10,239 bytes
  // it would lose its last rows here and again in the file at the next exit.
  int number = 0;
  forms::Cells cells(8);
  // Each row is listed as it is decoded, from the value where it stands in
  // the document: the list is never copied whole on its way.
  const std::string_view records = settingsDocument.WholeValueInPlace(kSettingsSection, "名字记录");
  ForEachCandidateRecord(records, [&](const CandidateFields& fields) {
    cells[0] = std::to_string(++number);
    std::copy(fields.begin(), fields.end(), cells.begin() + 1);
    forms::ListAppendRow(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList, cells, false);
  });
}

bool SaveSettingsTried() { return saveTried; }

bool SaveSettings() {
  saveTried = true;
  if (settingsDocument.read() == platform::FileRead::kFailed) return false;
  auto Set = [](const char* key, std::string value) {
    settingsDocument.SetValue(kSettingsSection, key, std::move(value));
  };
  Set("姓氏", forms::GetText(kMainWindow, kSurnameBox));
  Set("性别", std::to_string(forms::GetCurrentIndex(kMainWindow, kSexCombo)));
  Set("名字个数", std::to_string(forms::GetCurrentIndex(kMainWindow, kNameLengthCombo)));
  Set("组合的字", forms::GetText(kMainWindow, kCombinationText));
  Set("英文名字", forms::GetText(kMainWindow, kEnglishGivenName));
  std::string records;
  const int rows = forms::ListRowCount(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList);
  CandidateFields fields;
  for (int row = 0; row < rows; ++row) {
    forms::Cells cells = forms::ListGetRow(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList,
                                           row, 1 + static_cast<int>(fields.size()));
    std::move(cells.begin() + 1, cells.end(), fields.begin());
    AppendCandidateRecord(fields, &records);
    if (row + 1 == kSampleRows) ReserveForRows(rows, &records);
  }
  Set("名字记录", std::move(records));
  // Through the program folder as its lock holds it open: config.dat lands
  // there even when the folder was renamed or moved since the start.
  const int folder = platform::InstanceLockFolder(platform::NativeProgramDirectory());
  return folder >= 0 ? settingsDocument.WriteAt(folder, "config.dat") : settingsDocument.Write(configFilePath);
}
