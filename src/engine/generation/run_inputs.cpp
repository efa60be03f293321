#include "engine/generation/run_inputs.h"

#include "engine/generation/generation_texts.h"
#include "engine/generation/main_window_controls.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"

std::string ReadSurname() {
  return TrimName(forms::PeekText(run_controls::kMainWindow, run_controls::kSurnameBox));
}

std::string ReadSex() { return forms::GetText(run_controls::kMainWindow, run_controls::kSexCombo); }

int32_t ReadNameLength() {
  return forms::GetText(run_controls::kMainWindow, run_controls::kNameLengthCombo) == run_texts::kNameLengthTwo ? 2 : 1;
}

bool IsTicked(const std::string& control) { return forms::IsChecked(run_controls::kMainWindow, control); }
