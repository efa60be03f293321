// Skins through the real kit: a skin restyles windows that exist and windows
// made later, the skin menu's items look like their names, the random-skin
// command walks the table once, and without the kit nothing changes. The
// application's style sheet shows which skin is in force.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <map>
#include <set>

#include "frame/globals.h"
#include "ui/main_window_fixture.h"
#include "ui/skins.h"
#include "ui/skins.h"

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
      {&OnSkinGuardSelected, "QQ管家 teal", 150, 175, false},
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
    return platform::FindControlAs<QAction>(QStringLiteral("TalvoRarUzuMain"), QString::fromUtf16(caption));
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
