// The pages of the maker's web site that the menus, the about window and the
// consultation window open: fixed paths appended to the site's address
// (platform::WebSiteAddress). Every path begins with two slashes.
#pragma once

inline constexpr char kHelpPagePath[] = "//news/html/663.html";
// Opened by OnHomePageSelected, which passes it to OpenSitePage.
inline constexpr char kHomePagePath[] = "//index.php";
inline constexpr char kDownloadPagePath[] = "//product/html/65.html";
// Not opened in the user's browser: the consultation window loads it into its own browser control
// through SitePageAddress.
inline constexpr char kContactPagePath[] = "//lxwm.html";

// The article pages of the knowledge menus, one per item.
inline constexpr char kPregnancyPrepPath[] = "//news/project/bybk/";
// Each knowledge path ends in a slash, so the address names a directory of the site rather than a
// file.
inline constexpr char kPregnancyWikiPath[] = "//news/project/rqbk/";
inline constexpr char kChildbirthWikiPath[] = "//news/project/fmbk/";
inline constexpr char kAge0To1WikiPath[] = "//news/project/01bk/";
inline constexpr char kAge1To3WikiPath[] = "//news/project/13bk/";
inline constexpr char kAge3To6WikiPath[] = "//news/project/36bk/";
inline constexpr char kPregnancyGuidePath[] = "//news/project/yqzl/";
inline constexpr char kEarlyEducationPath[] = "//news/project/zyzzd/";
inline constexpr char kPrenatalEducationPath[] = "//news/project/taijiao/";
inline constexpr char kEarlyLearningPath[] = "//news/project/zjzy/";
inline constexpr char kTalentTrainingPath[] = "//news/project/cypy/";
inline constexpr char kGamesAndToysPath[] = "//news/project/yxwj/";
inline constexpr char kIntelligencePath[] = "//news/project/zlkf/";
inline constexpr char kBehaviourPath[] = "//news/project/xwxl/";
inline constexpr char kPreschoolPath[] = "//news/project/xqjy/";
inline constexpr char kBreastfeedingPath[] = "//news/project/mrwy/";
inline constexpr char kFormulaFeedingPath[] = "//news/project/rgwy/";
inline constexpr char kWeaningFoodPath[] = "//news/project/pstj/";
inline constexpr char kDietTherapyPath[] = "//news/project/slbj/";
inline constexpr char kDietAdvicePath[] = "//news/project/ysyj/";
inline constexpr char kRecipesPath[] = "//news/project/spdq/";
inline constexpr char kBalancedNutritionPath[] = "//news/project/jhyy/";
// 补钙攻略 and 营养元素 have no path here; their handlers in web_links.cpp do nothing.
inline constexpr char kHealthLecturesPath[] = "//news/project/jkjz/";
inline constexpr char kSafetyPath[] = "//news/project/aqzs/";
// The naming and fortune items follow the same pattern: one directory under //news/project/ for
// each menu item.
inline constexpr char kNamingKnowledgePath[] = "//news/project/qmzs/";
inline constexpr char kFortuneKnowledgePath[] = "//news/project/smzs/";
inline constexpr char kAstrologyPath[] = "//news/project/xzsm/";
inline constexpr char kPhysiognomyPath[] = "//news/project/xssm/";
inline constexpr char kBloodTypePath[] = "//news/project/xuexsm/";
inline constexpr char kFengShuiPath[] = "//news/project/fszs/";
// A new menu item needs its own constant here and a handler in web_links.cpp that passes it to
// OpenSitePage.
inline constexpr char kLuckTipsPath[] = "//news/project/kyjq/";
