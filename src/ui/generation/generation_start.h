// The generate buttons of the classic, combination, English, poem and nickname
// pages. Each starts its run through StartGenerationRun (ui/generation/active_run.h) and
// does nothing while GenerationControlsBusy().
#pragma once

#include <string>

// 按钮_经典生成, 按钮_组合起名, 按钮_英文起名, 按钮_诗词起名, 按钮_起小名.
// The English button first asks for a family name (编辑框_英文姓氏) and a
// given name (编辑框_英文名字), each tested once trimmed.
void OnClassicGenerateClicked();
void OnCombinationGenerateClicked();
void OnEnglishGenerateClicked();
void OnPoemGenerateClicked();
void OnNicknameGenerateClicked();
