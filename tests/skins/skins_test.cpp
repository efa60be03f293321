// Skins through the real kit: a skin restyles windows that exist and windows
// made later, the skin menu's items look like their names, the random-skin
// command walks the table once, and without the kit nothing changes. The
// application's style sheet shows which skin is in force.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <map>
#include <set>

#include "app/modules.h"
#include "engine/score_template.h"
#include "frame/globals.h"
#include "widgets/browser_view.h"
#include "widgets/report_list_view.h"
#include "platform/qt_text.h"
#include "support/deadline.h"
#include "support/main_window_fixture.h"
#include "ui/skins/skins.h"

namespace {

QString Sheet() { return qApp->styleSheet(); }

class SkinsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateGlobals();
    LoadSkinModule();
    ASSERT_NE(SkinModule.GetExport(kSkinAttachExport), 0u);
  }
  void TearDown() override {
    EXPECT_TRUE(SkinModule.Unload());
    qApp->setStyleSheet(QString());
    FreeGlobals();
  }

  // The style sheet each table position gives, position 1 at index 1.
  std::vector<QString> SheetsByPosition() {
    std::vector<QString> sheets(kSkinTableSize + 1);
    for (int position = 1; position <= kSkinTableSize; ++position) {
      EXPECT_NE(ApplySkin(SkinAtPosition(position)), 0) << position;
      sheets[position] = Sheet();
    }
    return sheets;
  }
};

TEST_F(SkinsTest, RestylesExistingAndLaterWindows) {
  QWidget before;
  before.ensurePolished();
  const QColor plain = before.palette().color(QPalette::Window);

  ASSERT_EQ(ApplySkin(SkinAtPosition(kSkinPurple)), 1);
  EXPECT_TRUE(Sheet().contains(QStringLiteral("background-color:#f1eaf8")));
  QWidget after;
  after.ensurePolished();
  before.ensurePolished();
  EXPECT_EQ(before.palette().color(QPalette::Window), QColor(0xF1, 0xEA, 0xF8));
  EXPECT_EQ(after.palette().color(QPalette::Window), QColor(0xF1, 0xEA, 0xF8));
  EXPECT_NE(plain, QColor(0xF1, 0xEA, 0xF8));

  // A password or adjustments change nothing for our skins; a block that is
  // no skin is refused and the look stays.
  EXPECT_EQ(ApplySkin(SkinAtPosition(kSkinGreen), "", 10, -20, 30), 1);
  const QString green = Sheet();
  static const uint8_t kNoSkin[] = "namesmith-skin 1\nwindow #123456\n";
  EXPECT_EQ(ApplySkin(SkinBlock{kNoSkin, sizeof kNoSkin - 1}), 0);
  EXPECT_EQ(Sheet(), green);
}

// Each menu item applies its own skin, and the skin looks like its name: the
// selection colour has the named hue, the windows are light (dark for 时空穿梭).
TEST_F(SkinsTest, MenuSkinsLookLikeTheirNames) {
  struct Look {
    void (*handler)();
    const char* name;
    int hue_from, hue_to;  // of the selection colour, degrees (from > to wraps past 0)
    bool dark;
  } looks[] = {
      {&OnSkinPurpleSelected, "呵呵紫色 purple", 255, 290, false},
      {&OnSkinSkyBlueSelected, "天际蓝 sky blue", 195, 220, false},
      {&OnSkinLotusPondSelected, "城中荷塘 lotus pink", 320, 350, false},
      {&OnSkinGuardSelected, "QQ管家 teal green", 150, 175, false},
      {&OnSkinSeasideSelected, "海边住宅 sea blue", 185, 205, false},
      {&OnSkinChinaRedSelected, "中国红 red", 350, 10, false},
      {&OnSkinTimeTravelSelected, "时空穿梭 cyan on dark", 180, 200, true},
      {&OnSkinSummerSelected, "夏天 sunny orange", 25, 45, false},
      {&OnSkinPureSelected, "纯净皮肤 calm blue", 200, 220, false},
      {&OnSkinGreenSelected, "呵呵绿色 green", 110, 130, false},
  };
  std::set<QString> sheets;
  for (const Look& look : looks) {
    look.handler();
    sheets.insert(Sheet());
    QWidget window;
    QLineEdit edit(&window);
    window.ensurePolished();
    edit.ensurePolished();
    const int hue = edit.palette().color(QPalette::Highlight).hslHue();
    const bool in_range = look.hue_from <= look.hue_to ? hue >= look.hue_from && hue <= look.hue_to
                                                       : hue >= look.hue_from || hue <= look.hue_to;
    EXPECT_TRUE(in_range) << look.name << ": hue " << hue;
    const int lightness = window.palette().color(QPalette::Window).lightness();
    EXPECT_EQ(lightness < 100, look.dark) << look.name << ": lightness " << lightness;
  }
  EXPECT_EQ(sheets.size(), 10u);
  EXPECT_EQ(skinCycleCounter, 0);  // named skins leave the random-skin counter alone
}

TEST_F(SkinsTest, RandomSkinWalksTheTableOnceInOrder) {
  const std::vector<QString> sheets = SheetsByPosition();
  EXPECT_EQ(sheets[8], sheets[67]);
  EXPECT_EQ(sheets[51], sheets[56]);
  EXPECT_EQ(std::set<QString>(sheets.begin() + 1, sheets.end()).size(), 77u);

  OnSkinPureSelected();  // whatever is in force, the first turn applies position 1
  skinCycleCounter = 1;
  for (int turn = 1; turn <= 81; ++turn) {
    OnRandomSkinSelected();
    EXPECT_EQ(Sheet(), sheets[std::min(turn, kSkinTableSize)]) << "turn " << turn;
  }
  EXPECT_EQ(skinCycleCounter, 82);

  // A named skin in between neither moves the counter nor breaks the walk.
  skinCycleCounter = 5;
  OnSkinChinaRedSelected();
  EXPECT_EQ(Sheet(), sheets[8]);
  OnRandomSkinSelected();
  EXPECT_EQ(Sheet(), sheets[5]);
  EXPECT_EQ(skinCycleCounter, 6);
}

// Contrast as the web's accessibility guidelines define it, 1 to 21.
double Luminance(QColor colour) {
  auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a part of a drawn widget shows: its commonest colour (the ground) and
// the colour that stands out most from it (the ink: text, mark or border).
struct Ink {
  QColor ground, ink;
  double contrast = 1;
};
Ink Measure(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  Ink result;
  int most = 0;
  for (const auto& [rgb, count] : counts) {
    if (count > most) most = count, result.ground = QColor(rgb);
  }
  result.ink = result.ground;
  for (const auto& [rgb, count] : counts) {
    const double contrast = Contrast(QColor(rgb), result.ground);
    if (contrast > result.contrast) result.contrast = contrast, result.ink = QColor(rgb);
  }
  return result;
}

QImage Draw(QWidget* widget) {
  widget->ensurePolished();
  widget->resize(widget->sizeHint().expandedTo(QSize(120, 24)));
  return widget->grab().toImage();
}

// The parts of the widgets a window shows, drawn enabled or disabled under
// the skin in force, each with the part where its text (or mark) is.
struct Part {
  std::string what;
  Ink ink;
};
std::vector<Part> DrawnParts(bool enabled) {
  std::vector<Part> parts;
  const QString text = QStringLiteral(u"姓名评分生土");
  auto button_part = [&](QAbstractButton* box, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QImage image = Draw(box);
    option.rect = box->rect();
    return Measure(image, box->style()->subElementRect(element, &option, box));
  };
  QWidget window;  // a label has no ground of its own
  QLabel label(text, &window);
  label.setEnabled(enabled);
  window.ensurePolished();
  label.ensurePolished();
  label.resize(label.sizeHint());
  window.resize(label.size());
  parts.push_back({"label", Measure(window.grab().toImage(), label.rect())});
  QCheckBox check(text);
  check.setEnabled(enabled);
  parts.push_back({"check box text", button_part(&check, QStyle::SE_CheckBoxContents)});
  parts.push_back({"check box mark", button_part(&check, QStyle::SE_CheckBoxIndicator)});
  QRadioButton radio(text);
  radio.setEnabled(enabled);
  parts.push_back({"radio button text", button_part(&radio, QStyle::SE_RadioButtonContents)});
  parts.push_back({"radio button mark", button_part(&radio, QStyle::SE_RadioButtonIndicator)});
  QPushButton push(text);
  push.setEnabled(enabled);
  parts.push_back({"push button", Measure(Draw(&push), push.rect().adjusted(4, 4, -4, -4))});
  QLineEdit edit(text);
  edit.setEnabled(enabled);
  parts.push_back({"edit box", Measure(Draw(&edit), edit.rect().adjusted(3, 3, -3, -3))});
  QComboBox combo;
  combo.addItem(text);
  combo.setEnabled(enabled);
  const QImage combo_image = Draw(&combo);
  parts.push_back({"combo box", Measure(combo_image, QRect(3, 3, combo.width() / 2, combo.height() - 6))});
  widgets::ReportListView list({{QStringLiteral(u"姓名"), 100}});
  list.Model()->AppendRow({platform::ToGbk(text)});
  list.Model()->AppendRow({platform::ToGbk(text)});
  list.Model()->Commit();
  list.setEnabled(enabled);
  list.resize(200, 120);
  list.ensurePolished();
  const QImage list_image = list.grab().toImage();
  for (int row : {0, 1}) {
    const QRect cell = list.visualRect(list.model()->index(row, 0)).translated(list.viewport()->pos());
    parts.push_back({"list row " + std::to_string(row), Measure(list_image, cell)});
  }
  QMenu menu;
  QAction* item = menu.addAction(text);
  item->setEnabled(enabled);
  menu.ensurePolished();
  menu.resize(menu.sizeHint());
  const QImage menu_image = menu.grab().toImage();
  parts.push_back({"menu item", Measure(menu_image, menu.actionGeometry(item))});
  return parts;
}

// Every skin keeps text readable (4.5:1) and the marks of check boxes and
// radio buttons visible (3:1); disabled controls are drawn visibly greyer
// than enabled ones yet stay legible.
TEST_F(SkinsTest, EverySkinKeepsTextAndMarksReadableAndGreysDisabledControls) {
  for (int position = 1; position <= kSkinTableSize; ++position) {
    ASSERT_NE(ApplySkin(SkinAtPosition(position)), 0) << position;
    const std::vector<Part> enabled = DrawnParts(true), disabled = DrawnParts(false);
    ASSERT_EQ(enabled.size(), disabled.size());
    for (size_t i = 0; i < enabled.size(); ++i) {
      const bool mark = enabled[i].what.find("mark") != std::string::npos;
      const Ink& on = enabled[i].ink;
      const Ink& off = disabled[i].ink;
      EXPECT_GE(on.contrast, mark ? 3.0 : 4.5)
          << "skin " << position << " " << enabled[i].what << ": " << on.ink.name().toStdString() << " on "
          << on.ground.name().toStdString();
      EXPECT_GE(off.contrast, mark ? 1.8 : 2.5)
          << "skin " << position << " disabled " << enabled[i].what << ": " << off.ink.name().toStdString() << " on "
          << off.ground.name().toStdString();
      EXPECT_GE(Contrast(on.ink, off.ink), 1.6)
          << "skin " << position << " " << enabled[i].what << " looks alike enabled ("
          << on.ink.name().toStdString() << ") and disabled (" << off.ink.name().toStdString() << ")";
    }
  }
}

// Pages are documents with their own colours: under every skin the page view
// shows them on their own white paper, so the score page's credit line, kept
// out of sight in the paper's colour, stays out of sight.
TEST_F(SkinsTest, PagesKeepTheirOwnColoursUnderEverySkin) {
  for (int position = 1; position <= kSkinTableSize; ++position) {
    ASSERT_NE(ApplySkin(SkinAtPosition(position)), 0) << position;
    widgets::BrowserView view;
    view.resize(800, 1600);  // the whole page in sight
    view.setHtml(platform::FromGbk(ScoreTemplate()));
    view.ensurePolished();
    QTextCursor cursor = view.document()->find(QStringLiteral(u"结果来源于"));
    ASSERT_FALSE(cursor.isNull());
    const QImage image = view.grab().toImage();
    const QRect credit = view.cursorRect(cursor)
                             .translated(view.viewport()->pos())
                             .adjusted(-30, -4, 30, 4)
                             .intersected(view.viewport()->geometry());
    const Ink ink = Measure(image, credit);
    EXPECT_LT(ink.contrast, 1.2) << "skin " << position << ": " << ink.ink.name().toStdString() << " on "
                                 << ink.ground.name().toStdString();
    cursor = view.document()->find(QStringLiteral(u"说明"));
    const Ink note = Measure(image, view.cursorRect(cursor).translated(view.viewport()->pos()).adjusted(0, -4, 40, 4));
    EXPECT_GE(note.contrast, 3.0) << "skin " << position << ": " << note.ink.name().toStdString() << " on "
                                  << note.ground.name().toStdString();
  }
}

// Every table position's skin in turn; `check` runs under each with a name
// for the messages.
template <typename Check>
void UnderEverySkin(const Check& check) {
  for (int position = 1; position <= kSkinTableSize; ++position) {
    ASSERT_NE(ApplySkin(SkinAtPosition(position)), 0) << position;
    check("skin " + std::to_string(position));
  }
}

// Shows `window` as the active window, the focus moved in it by keyboard
// (as by Tab), so that its focused control draws as focused.
void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangDeadlineMs));
  window->setAttribute(Qt::WA_KeyboardFocusChange);
}

// Every text on a selected row reads at 4.5:1, the current cell's included,
// whether the list has the focus or not.
TEST_F(SkinsTest, SelectedRowsStayReadableUnderEverySkin) {
  QWidget window;
  widgets::ReportListView list({{QStringLiteral(u"编号"), 60}, {QStringLiteral(u"姓名"), 100}}, &window);
  QLineEdit elsewhere(&window);
  list.setGeometry(0, 0, 200, 120);
  elsewhere.setGeometry(0, 130, 200, 24);
  window.resize(200, 160);
  for (int row = 0; row < 3; ++row) list.Model()->AppendRow({std::to_string(row + 1), platform::ToGbk(QStringLiteral(u"张明华"))});
  list.Model()->Commit();
  ShowActive(&window);
  list.setCurrentIndex(list.model()->index(1, 1));
  list.SelectRow(1);
  UnderEverySkin([&](const std::string& skin) {
    for (QWidget* focused : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&elsewhere)}) {
      focused->setFocus();
      QCoreApplication::processEvents();
      const QImage image = list.grab().toImage();
      for (int column : {0, 1}) {
        const QRect cell =
            list.visualRect(list.model()->index(1, column)).translated(list.viewport()->pos()).adjusted(1, 1, -1, -1);
        const Ink ink = Measure(image, cell);
        EXPECT_GE(ink.contrast, 4.5) << skin << (focused == &list ? " focused" : " unfocused") << " column "
                                     << column << ": " << ink.ink.name().toStdString() << " on "
                                     << ink.ground.name().toStdString();
      }
    }
  });
}

// Every kind of control shows where the keyboard focus is: reached by Tab,
// it is drawn visibly otherwise (3:1 between some pixel before and after)
// than while the focus is elsewhere.
TEST_F(SkinsTest, EveryKindOfControlShowsTheFocusUnderEverySkin) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* start = new QLineEdit;  // holds the focus while the others are drawn unfocused
  layout->addWidget(start);
  auto* push = new QPushButton(QStringLiteral(u"开始起名"));
  auto* check = new QCheckBox(QStringLiteral(u"姓名评分"));
  auto* radio = new QRadioButton(QStringLiteral(u"男孩"));
  auto* combo = new QComboBox;
  combo->addItems({QStringLiteral(u"男"), QStringLiteral(u"女")});
  auto* edit = new QLineEdit(QStringLiteral(u"张"));
  auto* tabs = new QTabBar;
  tabs->addTab(QStringLiteral(u"经典起名"));
  tabs->addTab(QStringLiteral(u"高分起名"));
  auto* chart = new QPlainTextEdit(QStringLiteral(u"八字"));
  chart->setTabChangesFocus(true);
  auto* list = new widgets::ReportListView({{QStringLiteral(u"姓名"), 100}});
  list->Model()->AppendRow({platform::ToGbk(QStringLiteral(u"张明华"))});
  list->Model()->Commit();
  const std::pair<const char*, QWidget*> controls[] = {{"push button", push}, {"check box", check},
                                                       {"radio button", radio}, {"combo box", combo},
                                                       {"edit box", edit},     {"tab bar", tabs},
                                                       {"text box", chart},    {"list", list}};
  for (const auto& [what, control] : controls) layout->addWidget(control);
  ShowActive(&window);
  UnderEverySkin([&](const std::string& skin) {
    for (int i = 0; i < static_cast<int>(std::size(controls)); ++i) {
      const auto& [what, control] = controls[i];
      start->setFocus();
      QCoreApplication::processEvents();
      const QImage before = control->grab().toImage();
      for (int step = 0; step <= i; ++step) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCoreApplication::processEvents();
      ASSERT_TRUE(control->hasFocus()) << skin << " " << what;
      const QImage after = control->grab().toImage();
      double most = 1;
      for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
          most = std::max(most, Contrast(QColor(before.pixel(x, y)), QColor(after.pixel(x, y))));
        }
      }
      EXPECT_GE(most, 3.0) << skin << " " << what;
    }
  });
}

TEST_F(SkinsTest, WithoutTheKitNothingChanges) {
  ASSERT_TRUE(SkinModule.Unload());
  qApp->setStyleSheet(QStringLiteral("QWidget{}"));
  EXPECT_EQ(ApplySkin(SkinAtPosition(kSkinSummer)), 0);
  OnSkinPurpleSelected();
  skinCycleCounter = 1;
  OnRandomSkinSelected();
  EXPECT_EQ(skinCycleCounter, 2);
  EXPECT_EQ(Sheet(), QStringLiteral("QWidget{}"));
}

// The real start: the kit is mapped before the main window, which starts in
// 夏天 with the counter at 1; the skin menu's items run the skin handlers.
class SkinStartTest : public MainWindowTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(SkinModule.Unload());  // before the globals are emptied, which would leave it mapped
    MainWindowTest::TearDown();
    qApp->setStyleSheet(QString());
  }
};

TEST_F(SkinStartTest, StartsInSummerAndTheMenuSwitchesSkins) {
  LoadSkinModule();
  ApplySkin(SkinAtPosition(kSkinSummer));
  const QString summer = Sheet();
  ApplySkin(SkinAtPosition(kSkinPure));
  LoadStartWindow();
  EXPECT_EQ(Sheet(), summer);
  EXPECT_EQ(skinCycleCounter, 1);

  auto item = [](const char16_t* caption) {
    return widgets::FindControlAs<QAction>(QStringLiteral("TalvoRarUzuMain"), QString::fromUtf16(caption));
  };
  ASSERT_NE(item(u"呵呵紫色"), nullptr);
  item(u"呵呵紫色")->trigger();
  EXPECT_TRUE(Sheet().contains(QStringLiteral("#7b4bb7")));
  ASSERT_NE(item(u"随机更换"), nullptr);
  item(u"随机更换")->trigger();
  const QString first = Sheet();
  ApplySkin(SkinAtPosition(1));
  EXPECT_EQ(first, Sheet());
  EXPECT_EQ(skinCycleCounter, 2);
}

}  // namespace
