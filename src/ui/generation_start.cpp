/*
 * Handlers for the generate buttons, each starting a generation run and naming the result list
 * that run empties first; the English handler first checks its two name boxes.
 */
#include "ui/generation_start.h"

#include "engine/generation/generation_texts.h"
#include "frame/show_message.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "ui/active_run.h"
#include "ui/texts.h"

using run_texts::kEnterGivenName;
using run_texts::kEnterSurname;
using run_texts::kHintTitle;

// No list is named, so nothing is emptied before the classic run starts.
void OnClassicGenerateClicked() { StartGenerationRun(); }

void OnCombinationGenerateClicked() { StartGenerationRun("超级列表框_组合列表"); }

void OnEnglishGenerateClicked() {
  // Returns without a message while the controls report busy.
  if (GenerationControlsBusy()) return;
  if (TrimName(forms::GetText(kMainWindowName, "编辑框_英文姓氏")).empty()) {
    ShowMessage(kEnterSurname, platform::kMbOk, kHintTitle);
    return;
  }
  // Checked only after the family name passes, so an empty family name is always reported first.
  if (TrimName(forms::GetText(kMainWindowName, "编辑框_英文名字")).empty()) {
    ShowMessage(kEnterGivenName, platform::kMbOk, kHintTitle);
    return;
  }
  // The English run empties its list itself.
  StartGenerationRun();
}

void OnPoemGenerateClicked() { StartGenerationRun("超级列表框_诗名列表"); }

void OnNicknameGenerateClicked() { StartGenerationRun("超级列表框_小名列表"); }
