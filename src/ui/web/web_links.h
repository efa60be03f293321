// The links of the knowledge, help and consultation menus to the maker's web
// site. Each menu handler opens its page in the browser, except 关于软件 and
// 在线咨询, which show the about and consultation windows.
#pragma once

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
