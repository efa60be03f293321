/*
 * Drives the character lookup dialog as a user would. The test opens the dialog from the main
 * window, types a text with LookUp, and then checks three things: the page window that opens, the
 * temp.html page written to the data folder, and the browser that shows that page. The same page
 * window is reused for later lookups, then printed, resized and closed through its toolbar.
 * FlushDeletes runs before the next lookup and again before checking that the lookup dialog and
 * its page window are gone.
 */
#include <QGroupBox>
#include <QPushButton>

#include "detail_fixture.h"
#include "ui/details/character_lookup_window.h"

namespace {

constexpr char kLookup[] = "CharacterLookupWindow";
constexpr char kWordPage[] = "WordPageWindow";
constexpr auto npos = std::string::npos;

// Fills the dialog's edit box and then clicks 按钮_查询; every lookup in the test goes through this
// pair.
void LookUp(const std::string& text) {
  forms::SetText(kLookup, "编辑框1", text);
  widgets::FindControlAs<QPushButton>(QString::fromLatin1(kLookup), QStringLiteral(u"按钮_查询"))->click();
}

TEST_F(DetailTest, LookupShowsTheDictionaryPageOfAnyText) {
  Start();
  LoadCharacterLookupWindow(Window("TalvoRarUzuMain"));
  QWidget* lookup = Window(kLookup);
  ASSERT_NE(lookup, nullptr);
  EXPECT_TRUE(lookup->isVisible());
  EXPECT_TRUE(lookup->isModal());
  EXPECT_EQ(lookup->windowTitle(), QStringLiteral(u"汉字查询"));
  EXPECT_EQ(forms::GetText(kLookup, "编辑框1"), "");

  LookUp("张");
  QWidget* page = Window(kWordPage);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  EXPECT_FALSE(page->isModal());
  // The page window is owned by the lookup dialog, which is why closing the dialog at the end
  // removes it too.
  EXPECT_EQ(page->parentWidget(), lookup);
  EXPECT_EQ(page->windowTitle(), QStringLiteral(u" 汉字[ 张 ]的详细解释"));
  std::string file = ReadData("temp.html");
  // Stroke counts are matched as ">11<" between tags, so a stray 11 elsewhere in the page does not
  // count.
  for (const char* value : {"<title>张</title>", "zhāng", "弓", ">11<", "拉开，展开。姓。", "张开；扩大；陈设；看，望。"}) {
    EXPECT_NE(file.find(value), npos) << value;
  }
  EXPECT_FALSE(HasPlaceholder(file));
  EXPECT_TRUE(Browser(kWordPage, 1)->toPlainText().contains(QStringLiteral(u"拉开，展开。姓。")));
  // The blanks around a typed character go.
  LookUp("　张\t ");
  EXPECT_EQ(page->windowTitle(), QStringLiteral(u" 汉字[ 张 ]的详细解释"));
  EXPECT_NE(ReadData("temp.html").find("<title>张</title>"), npos);

  // A text the dictionary lacks (typed markup, a quote, several characters):
  // the same window, the text escaped and without its blank, every value
  // empty, no message.
  LookUp("<龘\" 三");
  EXPECT_EQ(Window(kWordPage), page);
  // The inner blank is dropped as well, while < and " stay raw in the title.
  EXPECT_EQ(page->windowTitle(), QStringLiteral(u" 汉字[ <龘\"三 ]的详细解释"));
  file = ReadData("temp.html");
  EXPECT_NE(file.find("<title>&lt;龘&quot;三</title>"), npos);
  EXPECT_EQ(file.find("<龘"), npos);
  // 数目 belongs to the meaning of 三, so its absence shows that the several characters were not
  // looked up one by one.
  EXPECT_EQ(file.find("数目"), npos);
  EXPECT_FALSE(HasPlaceholder(file));
  EXPECT_TRUE(Browser(kWordPage, 1)->toPlainText().contains(QStringLiteral(u"<龘\"三")));
  LookUp("");
  EXPECT_EQ(page->windowTitle(), QStringLiteral(u" 汉字[  ]的详细解释"));
  EXPECT_NE(ReadData("temp.html").find("<title></title>"), npos);
  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_TRUE(lookup->isVisible());

  ClickToolbar(kWordPage, 8);
  EXPECT_EQ(printed_, std::vector<widgets::BrowserView*>{Browser(kWordPage, 1)});

  page->resize(800, 600);
  // At 800 by 600 the browser becomes 799 by 530, while the group box becomes 810 wide, wider than
  // the window.
  EXPECT_EQ(Browser(kWordPage, 1)->size(), QSize(799, 530));
  EXPECT_EQ(widgets::FindControlAs<QGroupBox>(QString::fromLatin1(kWordPage), QStringLiteral(u"分组框4"))->width(), 810);

  // 退出 destroys the page window; a new lookup opens a new one, which
  // closes with the lookup window.
  ClickToolbar(kWordPage, 10);
  // Window already reports no page window here, before the deferred deletes have run.
  EXPECT_EQ(Window(kWordPage), nullptr);
  FlushDeletes();
  LookUp("明");
  ASSERT_NE(Window(kWordPage), nullptr);
  EXPECT_EQ(Window(kWordPage)->windowTitle(), QStringLiteral(u" 汉字[ 明 ]的详细解释"));
  lookup->close();
  FlushDeletes();
  EXPECT_EQ(Window(kLookup), nullptr);
  EXPECT_EQ(Window(kWordPage), nullptr);
}

}  // namespace
