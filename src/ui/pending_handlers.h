// Routines that the main window and the candidate window call or bind to
// their controls but that belong to other parts of the program (generation
// controls, filters, exports, detail pages, poem picker, skins, links, the
// birth chart, the name-score and lookup windows). pending_handlers.cpp and
// pending_windows.cpp hold interim bodies, one per routine; each is deleted
// there when its real one is written.
#pragma once

class QWidget;

// --- Start-up and exit steps ---
// Applies the start-up skin (夏天, empty password, no adjustments).
void ApplyStartupSkin();
// The birth chart of the main window's selected date, written into the
// hidden BirthChartWindow (ComputeBirthChart with no date).
void ComputeStartupBirthChart();

// --- Windows of other parts ---
// Loads BirthChartWindow hidden, not modal and without owner; it lives to the
// end of the program (closing only hides it).
QWidget* LoadBirthChartWindow();
// Loads NameScoreWindow, shown, not modal and without owner; destroyed when
// closed.
QWidget* LoadNameScoreWindow();
// Loads CharacterLookupWindow (form TalvoRarUzuWord) modal, owned by `owner`.
void LoadCharacterLookupWindow(QWidget* owner);

// --- Generation controls of the poem, combination, nickname, classic and
// English pages ---
void OnClassicGenerateClicked();
void OnCombinationGenerateClicked();
void OnEnglishGenerateClicked();
void OnPoemGenerateClicked();
void OnNicknameGenerateClicked();
void OnCombinationStopClicked();

// --- Exports ---
void OnHighScoreExportClicked();
void OnSuperAuspiciousExportClicked();
void OnCombinationExportClicked();
void OnNicknameExportClicked();
void OnEnglishExportClicked();
void OnCandidateExportClicked();
void OnClassicExportClicked();

// --- Detail pages (double clicks on the lists) ---
void OnHighScoreListDoubleClicked();
void OnSuperAuspiciousListDoubleClicked();
void OnCombinationListDoubleClicked();
void OnPoemNameListDoubleClicked();
void OnNicknameListDoubleClicked();
void OnCandidateListDoubleClicked();

// --- English-name pronunciation ---
void OnEnglishNameDoubleClicked();

// --- Poem picker ---
// Fills 超级列表框_诗人列表 from MK_Poet (ordered by OrderId): one row per poet,
// numbered from 1, image 0, the poet's name in column 1.
void FillPoetList();
void OnPoetListChanged();
void OnPoetSelected();
void OnPoemListChanged();
void OnPoemSelected();
bool OnPoemBrowserContextMenu();
void OnUsePoemClicked();
void OnSelectAllCharsClicked();
void OnInvertCharsClicked();
void OnClearCharsClicked();

// --- Skins menu ---
void OnSkinPurpleSelected();
void OnSkinSkyBlueSelected();
void OnSkinLotusPondSelected();
void OnSkinGuardSelected();
void OnSkinSeasideSelected();
void OnSkinChinaRedSelected();
void OnSkinTimeTravelSelected();
void OnSkinSummerSelected();
void OnSkinPureSelected();
void OnSkinGreenSelected();
void OnRandomSkinSelected();

// --- Knowledge, help and consultation menus ---
void OnPregnancyPrepSelected();
void OnPregnancyWikiSelected();
void OnChildbirthWikiSelected();
void OnAge0To1WikiSelected();
void OnAge1To3WikiSelected();
void OnAge3To6WikiSelected();
void OnPregnancyGuideSelected();
void OnEarlyEducationSelected();
void OnPrenatalEducationSelected();
void OnEarlyLearningSelected();
void OnTalentTrainingSelected();
void OnGamesAndToysSelected();
void OnIntelligenceSelected();
void OnBehaviourSelected();
void OnPreschoolSelected();
void OnBreastfeedingSelected();
void OnFormulaFeedingSelected();
void OnWeaningFoodSelected();
void OnDietTherapySelected();
void OnDietAdviceSelected();
void OnRecipesSelected();
void OnBalancedNutritionSelected();
void OnCalciumGuideSelected();
void OnNutrientsSelected();
void OnHealthLecturesSelected();
void OnSafetySelected();
void OnNamingKnowledgeSelected();
void OnFortuneKnowledgeSelected();
void OnAstrologySelected();
void OnPhysiognomySelected();
void OnBloodTypeSelected();
void OnFengShuiSelected();
void OnLuckTipsSelected();
void OnConsultationSelected();
void OnHelpSelected();
void OnAboutSelected();
void OnHomePageSelected();
void OnDownloadLatestSelected();
