// Names as the user types them, through 开始起名 and the mode's own start
// button, and through the name-score window: blanks anywhere in a name go, an
// empty name is asked for, a name the dictionary cannot score is refused with
// the character named before anything starts, and every listed name is
// scored with all of its characters.
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "controls/generation_char_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls_fixture.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_thread.h"
#include "ui/generation/poem_picker.h"
#include "ui/main_window/main_window_commands.h"

namespace {

namespace mc = main_controls;
namespace gc = generation_char_controls;

const char* const kScoreWindow = "NameScoreWindow";
const char* const kScoreList = "超级列表框_评分列表";

std::string UnscorableFamily(const std::string& character) {
  return "姓氏中的“" + character + "”不是字库中的汉字，无法按笔画评分。";
}
std::string UnscorableGiven(const std::string& character) {
  return "名字中的“" + character + "”不是字库中的汉字，无法按笔画评分。";
}

// The row of `list` in `window` whose column 1 is `name`, or -1.
int RowNamed(const std::string& window, const std::string& list, const std::string& name) {
  const int rows = forms::ListRowCount(window, list);
  for (int row = 0; row < rows; ++row) {
    if (forms::ListGetCell(window, list, row, 1) == name) return row;
  }
  return -1;
}

// The default dictionary (张 11, 明 8 Kangxi strokes) with 华, 欧阳 and two
// family names outside GB2312 (鬱 0xF4 0x64, 郤 0xE0 0x53). Every number is
// 吉 but 8, 15 and 19 (凶) and the defaults 1 to 3 (2 is 大凶); every three
// talents are 吉. So 张明华 (12,19,22,33,15) scores 5+18+20+20+6+15 = 84.
NameDataContent TypedNamesWorld() {
  NameDataContent content;
  const struct {
    const char* character;
    int simplified, kangxi;
    const char* element;
  } characters[] = {
      {"华", 6, 14, "水"}, {"欧", 8, 15, "土"}, {"阳", 6, 17, "火"}, {"鬱", 8, 29, "土"}, {"郤", 9, 14, "木"},
  };
  for (const auto& c : characters) {
    content.Add("MK_CNWord",
                {{"汉字", c.character}, {"简体笔画数", c.simplified}, {"繁体笔画数", c.kangxi}, {"五行属性", c.element}});
  }
  for (int id = 4; id <= 81; ++id) {
    content.Add("MK_八一灵动数", {{"Id", id}, {"吉凶", id == 8 || id == 15 || id == 19 ? "凶" : "吉"}});
  }
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  for (int i = 0; i < 125; ++i) {
    const std::string talents = std::string(elements[i / 25]) + elements[i / 5 % 5] + elements[i % 5];
    if (talents != "木火土") content.Add("MK_三才配置", {{"Id", 100 + i}, {"三才", talents}, {"吉凶", "吉"}});
  }
  return content;
}

// Sets the fixed second character through the fixed-character window, or no
// fixed character for "".
void FixSecondCharacter(const std::string& typed) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* label = widgets::FindControlAs<QWidget>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"标签_设置辈份"));
  ASSERT_NE(label, nullptr);
  QTest::mouseClick(label, Qt::LeftButton);
  forms::SetChecked(gc::kGenerationCharWindow, typed.empty() ? gc::kNoFixedCharRadio : gc::kSecondCharRadio, true);
  forms::SetText(gc::kGenerationCharWindow, gc::kSecondCharBox, typed);
  auto* ok = widgets::FindControlAs<QPushButton>(QString::fromLatin1(gc::kGenerationCharWindow.c_str()),
                                                  platform::FromGbk(gc::kOkButton));
  ASSERT_NE(ok, nullptr);
  ok->click();
}

// After 开始起名 has shown the page of `mode`: starts its run the way the
// user does on that page, with `text` as the combination text. Returns the
// list the mode writes (the high-score run started already).
std::string StartModeRun(const std::string& mode, const std::string& text) {
  if (mode == mc::kSuperAuspiciousRadio) {
    ControlsTest::Click(mc::kSuperGenerate);
    return mc::kSuperList;
  }
  if (mode == mc::kPoemRadio) {  // every character of the fixture's one poem
    forms::ListSelectRow(mc::kMainWindow, mc::kPoemTitles, 0);
    OnUsePoemClicked();
    OnSelectAllCharsClicked();
    ControlsTest::Click(mc::kPoemGenerate);
    return mc::kPoemList;
  }
  if (mode == mc::kCombinationRadio) {
    forms::SetText(mc::kMainWindow, mc::kCombinationText, text);
    ControlsTest::Click(mc::kCombinationGenerate);
    return mc::kCombinationList;
  }
  if (mode == mc::kNicknameRadio) {
    forms::SetChecked(mc::kMainWindow, mc::kPatternDouble, true);
    ControlsTest::Click(mc::kNicknameGenerate);
    return mc::kNicknameList;
  }
  return mc::kHighScoreList;
}

TEST_F(ControlsTest, TypedNamesAreScoredAsShownOrRefused) {
  ASSERT_TRUE(WriteNameData(TypedNamesWorld()));
  StartWindow();
  OnToolbarCommand(4);  // opens the name-score window
  ASSERT_NE(Window(kScoreWindow), nullptr);

  const std::string& high = mc::kHighScoreRadio;
  const std::string& super = mc::kSuperAuspiciousRadio;
  const std::string& poem = mc::kPoemRadio;
  const std::string& combination = mc::kCombinationRadio;
  const std::string& nickname = mc::kNicknameRadio;
  struct Case {
    std::string family, given;  // as typed; the given name into the name-score window
    std::string mode;           // the radio button for 开始起名; "" for the name-score window alone
    bool two_characters;        // the main window's name length
    std::string text;           // the combination text (combination) or the fixed second character (high score)
    std::string shown_family, shown_given;  // the name both windows list; "" when refused
    std::string grids;
    int score;
    std::string start_box = {}, score_box = {};  // the refusals
  } cases[] = {
      // Blanks around a family name.
      {"张", " 明\t", high, false, "", "张", "明", "12,19,9,19,2", 73},
      {" 张 ", " 明\t", high, false, "", "张", "明", "12,19,9,19,2", 73},
      {"张　", " 明\t", high, false, "", "张", "明", "12,19,9,19,2", 73},
      {"\t张", " 明\t", high, false, "", "张", "明", "12,19,9,19,2", 73},
      {"欧阳", " 明\t", high, false, "", "欧阳", "明", "32,25,9,40,16", 100},
      // Blanks inside a name, of every kind.
      {"欧 阳", " 明\t", high, false, "", "欧阳", "明", "32,25,9,40,16", 100},
      {"欧　阳", "明", high, false, "", "欧阳", "明", "32,25,9,40,16", 100},
      {"张", "明 华", "", false, "", "张", "明华", "12,19,22,33,15", 84},
      {"张", "明　华", "", false, "", "张", "明华", "12,19,22,33,15", 84},
      {"张", "明\t华", "", false, "", "张", "明华", "12,19,22,33,15", 84},
      {"张", "明华", high, true, " 明 ", "张", "明华", "12,19,22,33,15", 84},
      // Characters without dictionary strokes, and empty names.
      {"Smith", " 明\t", high, false, "", "", "", "", 0, UnscorableFamily("S"), UnscorableFamily("S")},
      {"张1", " 明\t", high, false, "", "", "", "", 0, UnscorableFamily("1"), UnscorableFamily("1")},
      {"张", "A华", "", false, "", "", "", "", 0, "", UnscorableGiven("A")},
      {"张", "明1", "", false, "", "", "", "", 0, "", UnscorableGiven("1")},
      {"张", "A明", high, true, "A", "", "", "", 0, UnscorableGiven("A"), UnscorableGiven("A")},
      {"", " 明\t", high, false, "", "", "", "", 0, "请输入姓氏!", "请输入姓氏"},
      {"　", " 明\t", high, false, "", "", "", "", 0, "请输入姓氏!", "请输入姓氏"},
      // Family names outside GB2312 in every scoring mode.
      {"鬱", "明华", combination, true, "明华", "鬱", "明华", "30,37,22,51,15", 96},
      {"郤", "明", combination, false, "明", "郤", "明", "15,22,9,22,2", 91},
      {"郤", "明", high, false, "", "郤", "明", "15,22,9,22,2", 91},
      {"郤", "华明", super, true, "", "郤", "华明", "15,28,22,36,9", 98},
      {"郤", "明", poem, false, "", "郤", "明", "15,22,9,22,2", 91},
      {"郤", "明明", nickname, false, "", "郤", "明明", "15,22,16,30,9", 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.family + "\" \"" + c.given + "\" " + c.mode + " \"" + c.text + "\"");
    if (!c.mode.empty()) {
      rememberedSurname.clear();
      FixSecondCharacter(c.mode == high ? c.text : "");
      recorder_.Clear();
      Prepare(c.family, c.mode.c_str(), c.two_characters);
      if (c.mode == super) forms::SetChecked(Main(), mc::kMustHaveMaster, true);
      Click("按钮_起名");
      WaitForRunEnd();
      const std::string list = StartModeRun(c.mode, c.text);
      WaitForRunEnd();
      if (c.shown_family.empty()) {
        EXPECT_EQ(recorder_.Texts(), std::vector<std::string>{c.start_box});
        EXPECT_EQ(Rows(list), 0);
        EXPECT_EQ(rememberedSurname, "");
      } else {
        const int row = RowNamed(Main(), list, c.shown_family + c.shown_given);
        EXPECT_GE(row, 0) << list;
        EXPECT_EQ(forms::ListGetCell(Main(), list, row, 5), c.grids);
        EXPECT_EQ(forms::ListGetCell(Main(), list, row, 7), std::to_string(c.score));
      }
      forms::ListClear(Main(), list);
    }

    forms::ListClear(kScoreWindow, kScoreList);
    recorder_.Clear();
    forms::SetText(kScoreWindow, "编辑框_评分姓氏", c.family);
    forms::SetText(kScoreWindow, "编辑框_评分名字", c.given);
    auto* score = widgets::FindControlAs<QPushButton>(QString::fromLatin1(kScoreWindow), QStringLiteral(u"按钮_评分"));
    ASSERT_NE(score, nullptr);
    score->click();
    if (c.shown_family.empty()) {
      EXPECT_EQ(recorder_.Texts(), std::vector<std::string>{c.score_box});
      EXPECT_EQ(forms::ListRowCount(kScoreWindow, kScoreList), 0);
    } else {
      EXPECT_TRUE(recorder_.Texts().empty());
      EXPECT_EQ(forms::ListRowCount(kScoreWindow, kScoreList), 1);
      EXPECT_EQ(forms::ListGetCell(kScoreWindow, kScoreList, 0, 1), c.shown_family + "\r\n" + c.shown_given);
      EXPECT_EQ(forms::ListGetCell(kScoreWindow, kScoreList, 0, 5), c.grids);
      EXPECT_EQ(forms::ListGetCell(kScoreWindow, kScoreList, 0, 7), std::to_string(c.score));
    }
  }
}

TEST_F(ControlsTest, FixedCharacterSetAfterTheStartIsCheckedByTheNextHighScoreRun) {
  ASSERT_TRUE(WriteNameData(TypedNamesWorld()));
  StartWindow();
  rememberedSurname.clear();
  FixSecondCharacter("");
  Prepare("张", mc::kHighScoreRadio.c_str(), /*two_characters=*/true);
  Click("按钮_起名");
  WaitForRunEnd();
  ASSERT_GT(Rows(mc::kHighScoreList), 0);

  FixSecondCharacter("A");
  recorder_.Clear();
  Click(mc::kHighScoreAgain);
  WaitForRunEnd();
  EXPECT_EQ(recorder_.Texts(), std::vector<std::string>{UnscorableGiven("A")});
  EXPECT_EQ(Rows(mc::kHighScoreList), 0);
  EXPECT_TRUE(Enabled(mc::kHighScoreAgain));
}

}  // namespace
