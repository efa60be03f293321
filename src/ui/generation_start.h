// Starting and ending generation runs from the UI thread, and the generate
// buttons of the classic, combination, English, poem and nickname pages.
#pragma once

#include <string>

// When a run is active: requests its stop and waits, processing events,
// until it has returned. Nothing otherwise.
void EndActiveRun();

// Ends the active run, empties `list` of the main window ("": none), then
// starts a new run on the generation worker and returns at once. A start
// asked for while an earlier start is still waiting for its run to end is
// ignored, so one click never starts two runs.
void StartGenerationRun(const std::string& list = std::string());

// 按钮_经典生成, 按钮_组合起名, 按钮_英文起名, 按钮_诗词起名, 按钮_起小名.
// The English button first asks for a family name (编辑框_英文姓氏) and a
// given name (编辑框_英文名字).
void OnClassicGenerateClicked();
void OnCombinationGenerateClicked();
void OnEnglishGenerateClicked();
void OnPoemGenerateClicked();
void OnNicknameGenerateClicked();
