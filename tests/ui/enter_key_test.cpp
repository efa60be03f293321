// Enter (the main keyboard's or the keypad's) presses the focused push
// button, as Space does, in every window; in a window's one-line input box
// it presses the button that acts on that input.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "controls/lookup_window_controls.h"
#include "controls/name_score_window_controls.h"
#include "platform/qt_text.h"
#include "support/main_window_fixture.h"
#include "ui/details/character_lookup_window.h"
#include "ui/main_window/main_window_commands.h"

namespace {

// A fixture with nothing added, so that these tests are grouped under their own name.
class EnterKeyTest : public MainWindowTest {};

TEST_F(EnterKeyTest, EnterPressesTheFocusedButton) {
  LoadStartWindow();
  // Waits for the database load to finish while events keep being processed.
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
    // Keypad Enter is sent with KeypadModifier, as a key from the keypad carries it; Return is
    // sent without a modifier.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      button->setFocus();
      QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      // Processing events lets a click queued by the key press arrive before the spy counts it.
      QCoreApplication::processEvents();
    }
    // Two clicks: one for Return and one for Enter.
    EXPECT_EQ(clicked.count(), 2) << window;
  }
}

TEST_F(EnterKeyTest, EnterInAnInputBoxPressesTheButtonThatActsOnIt) {
  using namespace lookup_controls;
  using namespace name_score_controls;
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  Window("TalvoRarUzuMain")->show();
  OnToolbarCommand(4);  // 姓名评分
  OnToolbarCommand(8);  // 汉字查询
  // Each box gets text, so that its button has something to act on.
  forms::SetText(kLookupWindow, kCharacterBox, "张");
  forms::SetText(kNameScoreWindow, kScoreSurnameBox, "张");
  forms::SetText(kNameScoreWindow, kScoreGivenNameBox, "三");
  const struct {
    const std::string& window;
    const std::string& box;
    const std::string& button;
  } inputs[] = {{kLookupWindow, kCharacterBox, kLookupButton},
                {kNameScoreWindow, kScoreSurnameBox, kScoreButton},
                {kNameScoreWindow, kScoreGivenNameBox, kScoreButton}};
  for (const auto& [window, box_name, button_name] : inputs) {
    SCOPED_TRACE(platform::FromGbk(box_name).toStdString());
    auto* box = widgets::FindControlAs<QLineEdit>(platform::FromGbk(window), platform::FromGbk(box_name));
    auto* button = widgets::FindControlAs<QPushButton>(platform::FromGbk(window), platform::FromGbk(button_name));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      // Focus is on the input box, not the button: Enter must reach the button from there.
      box->setFocus();
      QTest::keyClick(box, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(clicked.count(), 2);
  }
  // What the buttons did: the character's page is shown, the name is scored.
  QWidget* page = Window(kWordPageWindow.c_str());
  ASSERT_NE(page, nullptr);
  // The lookup of 张 opened the character's page, whose title names the character.
  EXPECT_EQ(page->windowTitle(), QStringLiteral(u" 汉字[ 张 ]的详细解释"));
  // The score button was clicked four times (twice from each name box), yet the list holds one
  // row.
  EXPECT_EQ(forms::ListRowCount(kNameScoreWindow, kScoreList), 1);
}

}  // namespace
