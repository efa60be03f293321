/*
 * Handles the generate buttons of five pages. All of them except the English one pass their list
 * straight to StartGenerationRun, which does the busy test and empties the list. The classic
 * button passes no list, so nothing is emptied before its run.
 */
#include "ui/generation/generation_start.h"

#include "controls/main_window_controls.h"
#include "engine/generation/generation_texts.h"
#include "frame/show_message.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "ui/generation/active_run.h"
#include "ui/texts.h"

using namespace main_controls;

using run_texts::kEnterGivenName;
using run_texts::kEnterSurname;
using run_texts::kHintTitle;

void OnClassicGenerateClicked() { StartGenerationRun(); }

void OnCombinationGenerateClicked() { StartGenerationRun(kCombinationList); }

void OnEnglishGenerateClicked() {
  // The English handler makes its own busy test because it may show a message before starting;
  // without it, a click during a wait would still prompt.
  if (GenerationControlsBusy()) return;
  // Text made only of blanks counts as missing. The family name is tested first, so a click shows
  // at most one message.
  if (TrimName(forms::GetText(kMainWindow, kEnglishSurnameBox)).empty()) {
    ShowMessage(kEnterSurname, platform::kMbOk, kHintTitle);
    return;
  }
  if (TrimName(forms::GetText(kMainWindow, kEnglishGivenName)).empty()) {
    ShowMessage(kEnterGivenName, platform::kMbOk, kHintTitle);
    return;
  }
  // The English run empties its list itself.
  StartGenerationRun();
}

void OnPoemGenerateClicked() { StartGenerationRun(kPoemList); }

void OnNicknameGenerateClicked() { StartGenerationRun(kNicknameList); }
