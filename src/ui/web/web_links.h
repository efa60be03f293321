// The links of the knowledge, help and consultation menus to the maker's web
// site. Each menu handler opens its page in the browser, except 关于软件 and
// 在线咨询, which show the about and consultation windows.
#pragma once

#include <string>

// The site's address followed by `path` (one of site_paths.h), GBK.
std::string SitePageAddress(const char* path);

// Opens the site page at `path` in the user's browser. When the desktop has
// no browser to hand it to, a message says so and names the address, so the
// user can open it by hand; the program does not wait for the browser.
void OpenSitePage(const char* path);

// The menu handlers.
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
