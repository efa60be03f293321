// The buttons of the main window that start, pause and stop generation runs:
// 按钮_起名 on the mode page, and the generate, pause and stop buttons of the
// high-score and super-auspicious pages. Each is a click handler; every one
// of them does nothing while GenerationControlsBusy() (see ui/generation/active_run.h).
#pragma once

// 按钮_起名 "开始起名": with a family name (ReadSurname: trimmed) and, while a
// generation character is set, the high-score mode checked, and, in a mode
// that scores, a family name the dictionary can score (else the message of
// RefuseUnscorableFamilyName), prepares the page of the checked mode.
// The classic mode starts a run; the high-score mode starts one only for a
// family name other than the remembered one (ending the active run and
// emptying its list first); the super-auspicious mode ends the active run and
// empties its list for a new family name, and starts nothing. The other modes
// empty their list (or fill the poet list) and show their page.
void OnStartNamingClicked();

// 按钮_再生成一次: a new run into an emptied 超级列表框_高分起名.
void OnHighScoreGenerateClicked();
// 按钮_超吉生成: checks 选择框_所有字必带五行 when no filter master is checked
// (without its click handler), then a new run into an emptied
// 超级列表框_超吉起名.
void OnSuperAuspiciousGenerateClicked();

// 按钮_高分暂停 / 按钮_超吉暂停: caption "暂停" pauses (status text, toolbar
// button 0 and the page's export button enabled, caption "继续"); any other
// caption resumes (caption "暂停", export disabled).
void OnHighScorePauseClicked();
void OnSuperAuspiciousPauseClicked();

// 按钮_高分停止: ends the active run, gives the page's controls back and sorts
// the list by score, numbered from 1.
void OnHighScoreStopClicked();
// 按钮_超吉停止: ends the active run and gives the page's controls and the
// element filters back; the list keeps the order in which rows were found.
void OnSuperAuspiciousStopClicked();
// 按钮_组合起名_停止: ends the active run, gives the combination page's
// controls back and sorts its list by score, numbered from 1.
void OnCombinationStopClicked();
