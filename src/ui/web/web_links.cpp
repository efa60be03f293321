/*
 * Maps each menu item to its action. Most handlers pass one path from site_paths.h to
 * OpenSitePage, which builds the address from the site setting and hands it to the desktop
 * browser. 关于软件 and 在线咨询 open windows of this program instead. The hidden items 补钙攻略 and 营养元素 do
 * nothing. Nothing is kept between calls, so choosing an item again opens its page again.
 */
#include "ui/web/web_links.h"

#include "controls/main_window_controls.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/web/about_window.h"
#include "ui/web/consultation_window.h"
#include "ui/web/site_pages.h"
#include "ui/web/site_paths.h"
#include "ui/texts.h"

// Each page handler is one line; to change a page, change its constant in site_paths.h, not the
// handler.
void OnPregnancyPrepSelected() { OpenSitePage(kPregnancyPrepPath); }
void OnPregnancyWikiSelected() { OpenSitePage(kPregnancyWikiPath); }
void OnChildbirthWikiSelected() { OpenSitePage(kChildbirthWikiPath); }
void OnAge0To1WikiSelected() { OpenSitePage(kAge0To1WikiPath); }
void OnAge1To3WikiSelected() { OpenSitePage(kAge1To3WikiPath); }
void OnAge3To6WikiSelected() { OpenSitePage(kAge3To6WikiPath); }
void OnPregnancyGuideSelected() { OpenSitePage(kPregnancyGuidePath); }
void OnEarlyEducationSelected() { OpenSitePage(kEarlyEducationPath); }
void OnPrenatalEducationSelected() { OpenSitePage(kPrenatalEducationPath); }
void OnEarlyLearningSelected() { OpenSitePage(kEarlyLearningPath); }
void OnTalentTrainingSelected() { OpenSitePage(kTalentTrainingPath); }
void OnGamesAndToysSelected() { OpenSitePage(kGamesAndToysPath); }
void OnIntelligenceSelected() { OpenSitePage(kIntelligencePath); }
void OnBehaviourSelected() { OpenSitePage(kBehaviourPath); }
void OnPreschoolSelected() { OpenSitePage(kPreschoolPath); }
void OnBreastfeedingSelected() { OpenSitePage(kBreastfeedingPath); }
void OnFormulaFeedingSelected() { OpenSitePage(kFormulaFeedingPath); }
void OnWeaningFoodSelected() { OpenSitePage(kWeaningFoodPath); }
void OnDietTherapySelected() { OpenSitePage(kDietTherapyPath); }
void OnDietAdviceSelected() { OpenSitePage(kDietAdvicePath); }
void OnRecipesSelected() { OpenSitePage(kRecipesPath); }
void OnBalancedNutritionSelected() { OpenSitePage(kBalancedNutritionPath); }
// The items 补钙攻略 and 营养元素 are hidden and lead nowhere.
void OnCalciumGuideSelected() {}
void OnNutrientsSelected() {}
void OnHealthLecturesSelected() { OpenSitePage(kHealthLecturesPath); }
void OnSafetySelected() { OpenSitePage(kSafetyPath); }
void OnNamingKnowledgeSelected() { OpenSitePage(kNamingKnowledgePath); }
void OnFortuneKnowledgeSelected() { OpenSitePage(kFortuneKnowledgePath); }
void OnAstrologySelected() { OpenSitePage(kAstrologyPath); }
void OnPhysiognomySelected() { OpenSitePage(kPhysiognomyPath); }
void OnBloodTypeSelected() { OpenSitePage(kBloodTypePath); }
void OnFengShuiSelected() { OpenSitePage(kFengShuiPath); }
void OnLuckTipsSelected() { OpenSitePage(kLuckTipsPath); }
void OnHelpSelected() { OpenSitePage(kHelpPagePath); }
void OnHomePageSelected() { OpenSitePage(kHomePagePath); }
void OnDownloadLatestSelected() { OpenSitePage(kDownloadPagePath); }

// The returned window is dropped; nothing here checks whether an about window is already open.
void OnAboutSelected() { LoadAboutWindow(); }

void OnConsultationSelected() {
  // The main window is found by name and passed as owner, so the consultation window is modal to
  // it. If no such window is found, the owner is null and the window becomes application-modal
  // with no owner.
  LoadConsultationWindow(widgets::FindWindowByName(platform::FromGbk(main_controls::kMainWindow)));
}
