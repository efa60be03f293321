// The list exports: each export button writes the list it stands beside into
// a text file in the data folder (GBK, CR LF, written whole, replacing the
// previous file) and opens that file in the program the desktop associates
// with text files. The high-score, super-auspicious and combination pages
// offer the compact form (names and scores only).
//
// An export writes the rows the list held when it began (a run started or
// resumed meanwhile may change the list, not the file). While it runs, its
// button stays disabled (see widgets/enable_hold.h) and a second click on
// it starts nothing; the button counts the rows still to go and events are
// let in at most every 50 ms, not per row. An empty first column ends the
// export after its row. When the program begins to end during an export, the
// export writes and opens nothing. A file that cannot be written is reported
// in a message box and not opened; a file that cannot be opened is reported
// as well.
#pragma once

// Main window 按钮_高分导出, 按钮_超吉导出, 按钮_组合起名_导出列表,
// 按钮_起小名_导出 and 按钮_英文起名_导出; CandidateNamesWindow
// 按钮_备选名字_导出列表; and 按钮_经典导出, which writes the classic text
// unchanged to data/ClassNameList.txt.
void OnHighScoreExportClicked();
void OnSuperAuspiciousExportClicked();
void OnCombinationExportClicked();
void OnNicknameExportClicked();
void OnEnglishExportClicked();
void OnCandidateExportClicked();
void OnClassicExportClicked();
