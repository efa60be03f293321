// The main window's menu bar, its hidden pop-up menu and its toolbar. Menu
// items carry their caption as objectName, so the program can enable or hide
// an item by name (模式选择, 补钙攻略, ...).
#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "controls/main_window_controls.h"
#include "platform/qt_text.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/lists/result_lists.h"
#include "ui/skins/skins.h"
#include "ui/web/web_links.h"

namespace {

// One menu entry: an item with its handler, a separator (empty caption), or
// a submenu (its items follow, closed by an entry with `end_submenu`). An
// item's caption is also its name.
struct Entry {
  // Empty in separators and submenu ends; otherwise both the text shown and the objectName of the
  // item or submenu.
  QString caption;
  // Null leaves the item without a connection.
  void (*handler)() = nullptr;
  // False creates the item hidden; it still exists and can be found by its name.
  bool visible = true;
  bool submenu = false;
  bool end_submenu = false;
};

Entry Item(QStringView caption, void (*handler)(), bool visible = true) {
  return {caption.toString(), handler, visible, false, false};
}
// All defaults, an empty caption and no flags, which Fill reads as a separator.
Entry Separator() { return {}; }
Entry Submenu(QStringView caption) { return {caption.toString(), nullptr, true, true, false}; }
// Its caption is empty too, which is why Fill tests end_submenu before the empty caption.
Entry EndSubmenu() { return {QString(), nullptr, true, false, true}; }

QMenu* NewMenu(const QString& title, QWidget* parent) {
  auto* menu = new QMenu(title, parent);
  // The title, shortcut marker included, becomes the menu's objectName.
  menu->setObjectName(title);
  return menu;
}

void Fill(QMenu* menu, std::initializer_list<Entry> entries) {
  // The last element receives the entries: a submenu entry pushes the new menu and an end entry
  // pops it, so entries after an unclosed submenu land inside it.
  std::vector<QMenu*> stack = {menu};
  for (const Entry& entry : entries) {
    QMenu* current = stack.back();
    const QString& caption = entry.caption;
    // Order matters: the two flags are tested before the empty caption, since submenu ends also
    // have no caption.
    if (entry.end_submenu) {
      stack.pop_back();
    } else if (entry.submenu) {
      QMenu* sub = NewMenu(caption, current);
      current->addMenu(sub);
      stack.push_back(sub);
    } else if (caption.isEmpty()) {
      current->addSeparator();
    } else {
      QAction* action = current->addAction(caption);
      action->setObjectName(caption);
      action->setVisible(entry.visible);
      if (entry.handler != nullptr) {
        // The entry list is gone once Fill returns, so the lambda keeps its own copy of the
        // function pointer.
        void (*handler)() = entry.handler;
        // There is no context object, so the connection lasts as long as the action.
        QObject::connect(action, &QAction::triggered, [handler] { handler(); });
      }
    }
  }
}

}  // namespace

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  // Each top-level menu is created under the window, filled, then appended to the bar, so the bar
  // shows the menus in the order of these calls.
  auto add = [&](const QString& title, std::initializer_list<Entry> entries) {
    QMenu* menu = NewMenu(title, this);
    Fill(menu, entries);
    bar->addMenu(menu);
  };
  // The first caption is taken from kModeMenuItem instead of a literal, so that item's objectName
  // equals the control name; the first five items forward to OnToolbarCommand.
  add(QStringLiteral(u" 菜  单 [&C]"),
      {Item(platform::FromGbk(main_controls::kModeMenuItem), &OnModeMenuSelected),
       Item(u"生辰八字", &OnBirthChartMenuSelected),
       Item(u"姓名评分", &OnNameScoreMenuSelected), Item(u"起名记录", &OnNameRecordsMenuSelected),
       Item(u"新华字典", &OnDictionaryMenuSelected), Separator(), Item(u"退出程序", &OnExitSelected)});
  // Three submenus, each closed by its EndSubmenu; 补钙攻略 and 营养元素 are built hidden.
  add(QStringLiteral(u"育儿知识[&Y]"),
      {Submenu(u"育儿百科"), Item(u"备孕百科", &OnPregnancyPrepSelected), Item(u"孕期百科", &OnPregnancyWikiSelected),
       Item(u"分娩百科", &OnChildbirthWikiSelected), Item(u"0-1岁百科", &OnAge0To1WikiSelected),
       Item(u"1-3岁百科", &OnAge1To3WikiSelected), Item(u"3-6岁百科", &OnAge3To6WikiSelected), EndSubmenu(),
       Separator(), Item(u"孕育指南", &OnPregnancyGuideSelected), Separator(), Submenu(u"儿童教育"),
       Item(u"教育早知道", &OnEarlyEducationSelected), Item(u"胎教", &OnPrenatalEducationSelected),
       Item(u"早教资源", &OnEarlyLearningSelected), Item(u"才艺培养", &OnTalentTrainingSelected),
       Item(u"游戏玩具", &OnGamesAndToysSelected), Item(u"智力开发", &OnIntelligenceSelected),
       Item(u"行为心理", &OnBehaviourSelected), Item(u"学前教育", &OnPreschoolSelected), EndSubmenu(),
       Submenu(u"营养知识"), Item(u"母乳喂养", &OnBreastfeedingSelected), Item(u"人工喂养", &OnFormulaFeedingSelected),
       Item(u"辅食添加", &OnWeaningFoodSelected), Item(u"食疗保健", &OnDietTherapySelected),
       Item(u"饮食宜忌", &OnDietAdviceSelected), Item(u"食谱大全", &OnRecipesSelected),
       Item(u"均衡营养", &OnBalancedNutritionSelected), Item(u"补钙攻略", &OnCalciumGuideSelected, false),
       Item(u"营养元素", &OnNutrientsSelected, false), EndSubmenu(), Item(u"健康讲座", &OnHealthLecturesSelected),
       Item(u"安全知识", &OnSafetySelected)});
  add(QStringLiteral(u"算命风水[&S]"),
      {Item(u"起名知识", &OnNamingKnowledgeSelected), Separator(), Item(u"算命知识", &OnFortuneKnowledgeSelected),
       Item(u"星座算命", &OnAstrologySelected), Item(u"相术算命", &OnPhysiognomySelected),
       Item(u"血型算命", &OnBloodTypeSelected), Separator(), Item(u"风水知识", &OnFengShuiSelected), Separator(),
       Item(u"开运技巧", &OnLuckTipsSelected)});
  add(QStringLiteral(u"使用教程[&L]"), {Item(u"在线咨询", &OnConsultationSelected)});
  add(QStringLiteral(u"更换皮肤"),
      {Item(u"呵呵紫色", &OnSkinPurpleSelected), Item(u"天际蓝", &OnSkinSkyBlueSelected),
       Item(u"城中荷塘", &OnSkinLotusPondSelected), Item(u"QQ管家", &OnSkinGuardSelected),
       Item(u"海边住宅", &OnSkinSeasideSelected), Item(u"中国红", &OnSkinChinaRedSelected),
       Item(u"时空穿梭", &OnSkinTimeTravelSelected), Item(u"夏天", &OnSkinSummerSelected),
       Item(u"纯净皮肤", &OnSkinPureSelected), Item(u"呵呵绿色", &OnSkinGreenSelected),
       Item(u"随机更换", &OnRandomSkinSelected)});
  add(QStringLiteral(u"帮助[&H]"),
      {Item(u"使用帮助", &OnHelpSelected), Separator(), Item(u"关于软件", &OnAboutSelected),
       Item(u"官方网站", &OnHomePageSelected), Item(u"下载最新版本", &OnDownloadLatestSelected)});

  // The hidden menu: the result lists' pop-up menu.
  list_menu_ = NewMenu(platform::FromGbk(main_controls::kListMenu), this);
  // Built but never added to the bar, so it stays out of view until the result lists' right-click
  // handlers pop it up.
  Fill(list_menu_, {Item(u"添加到备选名字", &OnAddToCandidatesSelected)});
  // The hovered action is ignored; OnSuperMenuEvent does nothing.
  connect(bar, &QMenuBar::hovered, [] { OnSuperMenuEvent(); });
}

void MainWindow::BuildToolbar() {
  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName(platform::FromGbk(main_controls::kToolbar));
  // Neither movable nor floatable, so the toolbar stays in the top area.
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Icons and captions are parallel arrays of five, one per button.
  const QStyle::StandardPixmap images[] = {QStyle::SP_DirHomeIcon, QStyle::SP_FileDialogInfoView,
                                           QStyle::SP_DialogApplyButton, QStyle::SP_FileDialogListView,
                                           QStyle::SP_FileDialogContentsView};
  const QString captions[] = {QStringLiteral(u"模式选择"), QStringLiteral(u"生辰八字"), QStringLiteral(u"姓名评分"),
                              QStringLiteral(u"备选名字"), QStringLiteral(u"新华字典")};
  for (int i = 0; i < 5; ++i) {
    // A separator before every button but the first makes the actions run button, separator,
    // button, so the buttons sit at indexes 0, 2, 4, 6 and 8.
    if (i > 0) toolbar->addSeparator();
    toolbar->addAction(style()->standardIcon(images[i]), captions[i]);
  }
  // Separators count in actions(), so the index passed is the even position OnToolbarCommand
  // switches on; for example 备选名字 is index 6.
  connect(toolbar, &QToolBar::actionTriggered, toolbar, [toolbar](QAction* action) {
    OnToolbarCommand(static_cast<int>(toolbar->actions().indexOf(action)));
  });
  addToolBar(Qt::TopToolBarArea, toolbar);
}
