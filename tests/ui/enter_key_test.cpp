// Enter (the main keyboard's or the keypad's) presses the focused push
// button, as Space does, in every window.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/main_window_fixture.h"
#include "ui/details/character_lookup_window.h"
#include "ui/main_window/main_window_commands.h"

namespace {

class EnterKeyTest : public MainWindowTest {};

TEST_F(EnterKeyTest, EnterPressesTheFocusedButton) {
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  Window("TalvoRarUzuMain")->show();
  OnToolbarCommand(2);  // 生辰八字
  OnToolbarCommand(4);  // 姓名评分
  OnToolbarCommand(8);  // 汉字查询
  const struct {
    const char* window;
    const char16_t* button;
  } buttons[] = {{"TalvoRarUzuMain", u"按钮_起名"},
                 {"NameScoreWindow", u"按钮_评分"},
                 {"BirthChartWindow", u"按钮_八字查询"},
                 {"CharacterLookupWindow", u"按钮_查询"}};
  for (const auto& [window, name] : buttons) {
    auto* button = widgets::FindControlAs<QPushButton>(QString::fromLatin1(window), QString::fromUtf16(name));
    ASSERT_NE(button, nullptr) << window;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      button->setFocus();
      QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(clicked.count(), 2) << window;
  }
}

}  // namespace
