// The fixed-character window GenerationCharWindow: sets the generation
// character 辈份 (GenerationCharSettings) that the high-score mode puts into
// the second or third place of every name, and colours the main window's
// label 标签_设置辈份 red while one is set (grey otherwise). The window is
// modal, owned by the main window, and exists only while it is open; closing
// it with its own close button changes nothing.
#pragma once

class QWidget;

// Start-up: clears anyFixed of GenerationCharSettings (the rest stays).
void ResetGenerationCharacter();

// Left button released on 标签_设置辈份: loads the window modal, owned by the
// main window, showing the current settings. Returns at once.
void OnGenerationCharLabelReleased();

// The window's created event: selects 单选框_不设置辈份 when anyFixed is 0,
// then 单选框_设置第二个字 with secondChar when secondCharFixed is 1, then
// 单选框_设置第三个字 with thirdChar when thirdCharFixed is 1 (a later step
// overrides an earlier one). A box no step fills keeps its form text.
void OnGenerationCharWindowCreated();

// 按钮_辈份确定: stores the selected setting (a selected character with a
// box that is empty once trimmed: a warning, nothing stored, the window
// stays open), colours the label by anyFixed and closes the window. The text
// is stored as typed, without its blanks (TrimName).
void OnGenerationCharOkClicked();

// 按钮_辈份取消: selects 单选框_不设置辈份, clears anyFixed alone (the position
// flag, the characters and the label's colour stay) and closes the window.
void OnGenerationCharCancelClicked();
