// The fixed-character window: what OK and cancel store in
// GenerationCharSettings, and the label that shows it.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls_fixture.h"
#include "engine/generation/generation_char_settings.h"

namespace {

const char kWindow[] = "GenerationCharWindow";

QLabel* Label() {
  return widgets::FindControlAs<QLabel>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"标签_设置辈份"));
}
bool LabelRed() { return Label()->styleSheet().contains(QStringLiteral("255, 0, 0")); }
bool LabelGrey() { return Label()->styleSheet().contains(QStringLiteral("96, 96, 96")); }

// Opens the window as the user does: the left button released on the label.
// (A closed window goes at the event loop's next turn, as it would between
// two clicks of the user.)
QWidget* Open() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::mouseClick(Label(), Qt::LeftButton);
  return widgets::FindWindowByName(QString::fromLatin1(kWindow));
}

bool IsOpen() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return widgets::FindWindowByName(QString::fromLatin1(kWindow)) != nullptr;
}

void Select(const char* radio) {
  widgets::FindControlAs<QRadioButton>(QString::fromLatin1(kWindow), platform::FromGbk(radio))->click();
}
void Press(const char* button) {
  widgets::FindControlAs<QPushButton>(QString::fromLatin1(kWindow), platform::FromGbk(button))->click();
}

void ExpectSettings(int32_t any, int32_t second, const std::string& second_char, int32_t third,
                    const std::string& third_char) {
  const FixedCharFields fields = GenerationCharSettings.Get();
  EXPECT_EQ(fields.anyFixed, any);
  EXPECT_EQ(fields.secondCharFixed, second);
  EXPECT_EQ(fields.secondChar, second_char);
  EXPECT_EQ(fields.thirdCharFixed, third);
  EXPECT_EQ(fields.thirdChar, third_char);
}

TEST_F(ControlsTest, FixedCharacterWindowOkStoresTheSelectedCharacter) {
  StartWindow();
  QWidget* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral(u"设置辈份窗口-只在使用《高分起名》模式时有效"));
  EXPECT_EQ(window->size(), QSize(498, 257));
  EXPECT_TRUE(window->isModal());
  EXPECT_EQ(window->parentWidget(), Window("TalvoRarUzuMain"));
  EXPECT_TRUE(forms::IsChecked(kWindow, "单选框_不设置辈份"));
  EXPECT_EQ(forms::GetText(kWindow, "单选框_设置第二个字"), "第  二  个字设定为");
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_第二个字"), "志");
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_第三个字"), "强");

  Select("单选框_设置第二个字");
  forms::SetText(kWindow, "编辑框_第二个字", "华");
  Press("按钮_辈份确定");
  ExpectSettings(1, 1, "华", 0, "");
  EXPECT_TRUE(LabelRed());
  EXPECT_FALSE(IsOpen());

  ASSERT_NE(Open(), nullptr);  // shows what is set
  EXPECT_TRUE(forms::IsChecked(kWindow, "单选框_设置第二个字"));
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_第二个字"), "华");
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_第三个字"), "强");

  // An empty box for the selected place: a warning, nothing stored, still open.
  // Blanks alone count as empty.
  struct Empty {
    const char* radio;
    const char* box;
    const char* warning;
    const char* text;
  } empties[] = {{"单选框_设置第三个字", "编辑框_第三个字", "请输入所设定的第三个字", ""},
                 {"单选框_设置第二个字", "编辑框_第二个字", "请输入所设定的第二个字", ""},
                 {"单选框_设置第二个字", "编辑框_第二个字", "请输入所设定的第二个字", "　 "}};
  for (const Empty& e : empties) {
    recorder_.Clear();
    Select(e.radio);
    forms::SetText(kWindow, e.box, e.text);
    Press("按钮_辈份确定");
    ASSERT_EQ(recorder_.Boxes().size(), 1u) << e.radio;
    EXPECT_EQ(recorder_.Boxes()[0].text, e.warning);
    EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
    EXPECT_EQ(recorder_.Boxes()[0].flags, static_cast<unsigned>(platform::kMbIconWarning));
    EXPECT_TRUE(IsOpen());
    ExpectSettings(1, 1, "华", 0, "");
    EXPECT_TRUE(LabelRed());
  }

  // The third place, then none: the flags go, the characters stay.
  forms::SetText(kWindow, "编辑框_第三个字", " 国\t");  // stored without the blanks
  Select("单选框_设置第三个字");
  Press("按钮_辈份确定");
  ExpectSettings(1, 0, "华", 1, "国");
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(forms::IsChecked(kWindow, "单选框_设置第三个字"));
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_第三个字"), "国");
  Select("单选框_不设置辈份");
  Press("按钮_辈份确定");
  ExpectSettings(0, 0, "华", 0, "国");
  EXPECT_TRUE(LabelGrey());
  EXPECT_FALSE(IsOpen());
}

TEST_F(ControlsTest, FixedCharacterWindowCancelClearsOnlyAnyFixed) {
  StartWindow();
  ASSERT_NE(Open(), nullptr);
  Select("单选框_设置第二个字");
  forms::SetText(kWindow, "编辑框_第二个字", "华");
  Press("按钮_辈份确定");

  ASSERT_NE(Open(), nullptr);
  Press("按钮_辈份取消");
  EXPECT_FALSE(IsOpen());
  ExpectSettings(0, 1, "华", 0, "");
  EXPECT_TRUE(LabelRed());

  // Reopened, the remembered place still shows; its own close button keeps all.
  QWidget* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(forms::IsChecked(kWindow, "单选框_设置第二个字"));
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_第二个字"), "华");
  Select("单选框_不设置辈份");
  window->close();
  EXPECT_FALSE(IsOpen());
  ExpectSettings(0, 1, "华", 0, "");

  // With anyFixed 0, 开始起名 takes every mode again.
  Prepare("张", "单选框_组合起名");
  Click("按钮_起名");
  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_EQ(Page(), 3);
}

TEST_F(ControlsTest, StartUpClearsOnlyAnyFixed) {
  GenerationCharSettings.Set({1, 0, "", 1, "强"});
  StartWindow();
  ExpectSettings(0, 0, "", 1, "强");
}

}  // namespace
