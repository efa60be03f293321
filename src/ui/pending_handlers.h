// Routines that the main window and the candidate window call or bind to
// their controls but that belong to other parts of the program (generation
// controls, filters, exports, detail pages, poem picker, skins, links, the
// name-score and lookup windows). pending_handlers.cpp and
// pending_windows.cpp hold interim bodies, one per routine; each is deleted
// there when its real one is written.
#pragma once

class QWidget;

// --- Start-up and exit steps ---
// Applies the start-up skin (夏天, empty password, no adjustments).
void ApplyStartupSkin();
// Clears the generation character flag anyFixed of GenerationCharSettings.
void ResetGenerationCharacter();
// Ends an active generation run: sets the stop request and waits, processing
// events, until the run has returned. Nothing when no run is active.
void EndActiveRun();

// --- Windows of other parts ---

// --- Generation controls ---
void OnStartNamingClicked();
void OnClassicGenerateClicked();
void OnHighScoreGenerateClicked();
void OnSuperAuspiciousGenerateClicked();
void OnCombinationGenerateClicked();
void OnEnglishGenerateClicked();
void OnPoemGenerateClicked();
void OnNicknameGenerateClicked();
void OnHighScorePauseClicked();
void OnSuperAuspiciousPauseClicked();
void OnHighScoreStopClicked();
void OnSuperAuspiciousStopClicked();
void OnCombinationStopClicked();

// --- Element filters and the generation character ---
void OnSecondCharElementClicked();
void OnThirdCharElementClicked();
void OnAllMustHaveElementClicked();
void OnAllMustNotHaveElementClicked();
void OnGenerationCharLabelReleased();

// --- Exports ---
void OnHighScoreExportClicked();
void OnSuperAuspiciousExportClicked();
void OnCombinationExportClicked();
void OnNicknameExportClicked();
void OnEnglishExportClicked();
void OnCandidateExportClicked();
void OnClassicExportClicked();

// --- English-name pronunciation ---
void OnEnglishNameDoubleClicked();

// --- Poem picker ---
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
