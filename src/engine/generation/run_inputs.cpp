/*
 * Reads the run's inputs straight from the main window's controls on every call, so each read sees
 * their current state.
 */
#include "engine/generation/run_inputs.h"

#include "controls/main_window_controls.h"
#include "engine/generation/generation_texts.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"

std::string ReadSurname() {
  return TrimName(forms::PeekText(main_controls::kMainWindow, main_controls::kSurnameBox));
}

std::string ReadSex() { return forms::GetText(main_controls::kMainWindow, main_controls::kSexCombo); }

int32_t ReadNameLength() {
  const std::string length = forms::GetText(main_controls::kMainWindow, main_controls::kNameLengthCombo);
  // Any text other than the two-character option, an empty selection included, counts as one
  // character.
  return length == run_texts::kNameLengthTwo ? 2 : 1;
}

bool IsTicked(const std::string& control) { return forms::IsChecked(main_controls::kMainWindow, control); }
