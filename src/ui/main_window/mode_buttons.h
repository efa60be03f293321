// The mode radio buttons' handlers on the main window's mode page.
#pragma once

// Each puts its mode's icon and hint into part 0 of 状态条1.
void OnClassicModeClicked();
void OnHighScoreModeClicked();
void OnPoemModeClicked();
void OnCombinationModeClicked();
void OnNicknameModeClicked();
void OnEnglishModeClicked();
void OnSuperAuspiciousModeClicked();
