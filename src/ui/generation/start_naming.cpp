// 按钮_起名 "开始起名": prepares the page of the checked mode.
#include "controls/generation_char_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_thread.h"
#include "engine/generation/naming_modes.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/surname_check.h"
#include "frame/globals.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "ui/generation/active_run.h"
#include "ui/generation/element_filter_masters.h"
#include "ui/generation/generation_control_texts.h"
#include "ui/generation/generation_controls.h"
#include "ui/generation/poem_picker.h"

namespace {

using namespace main_controls;
using namespace generation_char_controls;

bool Checked(const std::string& radio) { return forms::IsChecked(kMainWindow, radio); }

void ShowPage(int page) { forms::SetCurrentIndex(kMainWindow, kMainTabs, page); }

// The high-score mode: a new family name ends the active run and starts a
// fresh one into the emptied list; the same family name only shows the page
// (the user regenerates with 按钮_再生成一次).
void PrepareHighScore() {
  if (ReadSurname() == rememberedSurname) {
    ShowPage(kHighScorePage);
    return;
  }
  EndActiveRun();
  if (!MayStartAfterWait()) return;
  forms::ListClear(kMainWindow, kHighScoreList);
  forms::SetText(kMainWindow, kHighScorePause, control_texts::kPause);
  forms::SetEnabled(kMainWindow, kHighScoreAgain, true);
  rememberedSurname = ReadSurname();
  ShowPage(kHighScorePage);
  StartGenerationThread();
}

// The super-auspicious mode starts nothing here: a new family name ends the
// active run and empties the list; the filters' row 2 then follows its master.
void PrepareSuperAuspicious() {
  if (ReadSurname() == rememberedSurname) {
    ShowPage(kSuperAuspiciousPage);
  } else {
    EndActiveRun();
    if (!MayStartAfterWait()) return;
    forms::ListClear(kMainWindow, kSuperList);
    forms::SetText(kMainWindow, kSuperPause, control_texts::kPause);
    forms::SetEnabled(kMainWindow, kSuperGenerate, true);
    rememberedSurname = ReadSurname();
    ShowPage(kSuperAuspiciousPage);
  }
  OnAllMustHaveElementClicked();
}

}  // namespace

void OnStartNamingClicked() {
  if (GenerationControlsBusy()) return;
  if (ReadSurname().empty()) {
    ShowMessage(control_texts::kEnterSurname, platform::kMbOk | platform::kMbIconInfo, control_texts::kHintTitle);
    return;
  }
  if (GenerationCharSettings.Get().anyFixed == 1 && !Checked(kHighScoreRadio)) {
    ShowMessage(control_texts::kFixedCharOnlyHighScore, platform::kMbOk);
    return;
  }
  // A scoring mode refuses a family name or fixed character it cannot score
  // before it ends a run, empties a list or remembers the name. (A fixed
  // character is in force only with the high-score mode, checked above.)
  if (CheckedModeScoresNames() && RefuseUnscorableFamilyName(ReadSurname())) return;
  if (RefuseUnscorableFixedCharacter()) return;
  if (Checked(kClassicRadio)) {
    StartGenerationRun();  // the run shows its own page
  } else if (Checked(kPoemRadio)) {
    FillPoetList();
    forms::ListSelectRow(kMainWindow, kPoetList, 0);
    OnPoetSelected();
    ShowPage(kPoemPage);
  } else if (Checked(kHighScoreRadio)) {
    PrepareHighScore();
  } else if (Checked(kCombinationRadio)) {
    forms::ListClear(kMainWindow, kCombinationList);
    ShowPage(kCombinationPage);
  } else if (Checked(kNicknameRadio)) {
    forms::ListClear(kMainWindow, kNicknameList);
    ShowPage(kNicknamePage);
  } else if (Checked(kEnglishRadio)) {
    forms::SetText(kMainWindow, kEnglishSurnameBox, ReadSurname());
    forms::ListClear(kMainWindow, kEnglishList);
    ShowPage(kEnglishPage);
  } else if (Checked(kSuperAuspiciousRadio)) {
    PrepareSuperAuspicious();
  }
}
