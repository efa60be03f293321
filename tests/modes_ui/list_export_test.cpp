#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/generation/generation_thread.h"
#include "modes_window_fixture.h"
#include "platform/worker_thread.h"
#include "ui/generation/export_text.h"
#include "ui/generation/generation_controls.h"
#include "ui/generation/list_exports.h"
#include "ui/main_window/exit_state.h"

namespace {

// Eight column titles, four spaces apart and ended by CRLF. This is what ExportText gives for
// kNameListHeader.
const std::string kHeader = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n";

// Only the number, name and score vary; the score sits in the eighth cell, column 7.
forms::Cells Row(const std::string& number, const std::string& name, const std::string& score) {
  return {number, name, "15", "20", "金木", "8,10,12,20,10", "金水木", score};
}

// For example, {"1", "a"} becomes "1    a\r\n": four spaces between cells and CRLF after the last.
std::string FullLine(const forms::Cells& row) {
  std::string line;
  for (size_t i = 0; i < row.size(); ++i) line += row[i] + (i + 1 < row.size() ? "    " : "\r\n");
  return line;
}

TEST(ExportText, FullForm) {
  // Arguments are the compact flag, the number of cells written per row and the header. Finish can
  // be called more than once, and each call returns all rows added so far.
  ExportText text(false, 8, kNameListHeader);
  EXPECT_EQ(text.Finish(), kHeader);  // an empty list: the header alone
  text.AddRow(Row("1", "张伟", "92"));
  text.AddRow({"2", "张三"});  // missing cells count as empty
  EXPECT_EQ(text.Finish(), kHeader + "1    张伟    15    20    金木    8,10,12,20,10    金水木    92\r\n" +
                               FullLine({"2", "张三", "", "", "", "", "", ""}));

  // With 4 columns, a fifth cell is dropped.
  ExportText english(false, 4, kEnglishListHeader);
  english.AddRow({"1", "Sharon", "莎伦", "平原", "ignored"});
  EXPECT_EQ(english.Finish(), "编号    英文名    中文读音    相关含义\r\n1    Sharon    莎伦    平原\r\n");

  // join_name_lines removes the CRLF inside a name, so 张\r\n三丰 is written as 张三丰.
  ExportText candidates(false, 8, kNameListHeader, /*join_name_lines=*/true);
  candidates.AddRow(Row("1", "张\r\n三丰", "90"));
  EXPECT_EQ(candidates.Finish(), kHeader + FullLine(Row("1", "张三丰", "90")));
}

TEST(ExportText, CompactFormBreaksTheLineAfterEveryEighthEntry) {
  ExportText empty(true, 8, kNameListHeader);
  // The compact form has no header, so an empty list gives an empty file.
  EXPECT_EQ(empty.Finish(), "");

  ExportText nine(true, 8, kNameListHeader), sixteen(true, 8, kNameListHeader);
  std::string eight_entries;
  for (int i = 1; i <= 16; ++i) {
    const forms::Cells row = Row(std::to_string(i), "张" + std::to_string(i), std::to_string(80 + i));
    if (i <= 9) nine.AddRow(row);
    sixteen.AddRow(row);
    if (i <= 8) eight_entries += "张" + std::to_string(i) + "[" + std::to_string(80 + i) + "]\t";
  }
  // The break follows only the eighth entry, so with nine entries the ninth ends with its tab and
  // no CRLF. With sixteen entries, a CRLF follows the sixteenth as well.
  EXPECT_EQ(nine.Finish(), eight_entries + "\r\n张9[89]\t");
  std::string second;
  for (int i = 9; i <= 16; ++i) second += "张" + std::to_string(i) + "[" + std::to_string(80 + i) + "]\t";
  EXPECT_EQ(sixteen.Finish(), eight_entries + "\r\n" + second + "\r\n");
}

class ListExportTest : public ModesWindowTest {
 protected:
  // Clears first, so rows from an earlier step or test do not stay in the list.
  void Fill(const std::string& list, const std::vector<forms::Cells>& rows) {
    forms::ListClear(Main(), list);
    for (const forms::Cells& row : rows) forms::ListAppendRow(Main(), list, row, false);
  }
  QAbstractButton* Button(const char16_t* name) {
    return widgets::FindControlAs<QAbstractButton>(QStringLiteral("TalvoRarUzuMain"), QString::fromUtf16(name));
  }
};

TEST_F(ListExportTest, HighScoreListFullAndCompactInGbk) {
  Start();
  const std::vector<forms::Cells> rows = {Row("1", "张伟", "92"), Row("2", "张明", "90")};
  Fill("超级列表框_高分起名", rows);

  OnHighScoreExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), kHeader + FullLine(rows[0]) + FullLine(rows[1]));
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], "file://" + DataPath("NameList.txt"));
  // After the export, the caption is back to 导出列表 and the button is enabled.
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分导出"), "导出列表");
  EXPECT_TRUE(forms::IsEnabled(Main(), "按钮_高分导出"));
  EXPECT_TRUE(recorder_.Boxes().empty());

  forms::SetChecked(Main(), "选择框_高分起名_只导出姓名和评分", true);
  OnHighScoreExportClicked();
  // With the checkbox set, the same list is written in compact form over the previous file.
  EXPECT_EQ(ReadData("NameList.txt"), "张伟[92]\t张明[90]\t");
  EXPECT_TRUE(forms::IsEnabled(Main(), "选择框_高分起名_只导出姓名和评分"));
  // The bytes are GBK: 张 is 0xD5 0xC5.
  EXPECT_EQ(ReadData("NameList.txt").substr(0, 2), "\xD5\xC5");
}

TEST_F(ListExportTest, EachListGoesToItsFile) {
  Start();
  Fill("超级列表框_超吉起名", {Row("1", "李明", "100")});
  // The super-auspicious list has its own compact checkbox and writes to 100NameList.txt.
  forms::SetChecked(Main(), "选择框_只导出姓名和评分", true);
  OnSuperAuspiciousExportClicked();
  EXPECT_EQ(ReadData("100NameList.txt"), "李明[100]\t");

  Fill("超级列表框_组合列表", {Row("1", "王璟", "88")});
  OnCombinationExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), kHeader + FullLine(Row("1", "王璟", "88")));

  // The nickname list has no compact form and replaces NameList.txt.
  Fill("超级列表框_小名列表", {Row("1", "张小明", "70")});
  OnNicknameExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), kHeader + FullLine(Row("1", "张小明", "70")));

  Fill("超级列表框_英文列表", {{"1", "Sharon", "莎伦", "平原"}});
  OnEnglishExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), "编号    英文名    中文读音    相关含义\r\n1    Sharon    莎伦    平原\r\n");

  // The candidate list lives in the Candidates window, and its export joins the split name.
  forms::ListAppendRow(Candidates(), CandidateList(), Row("1", "张\r\n三丰", "95"), false);
  OnCandidateExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), kHeader + FullLine(Row("1", "张三丰", "95")));
  EXPECT_EQ(forms::GetText(Candidates(), "按钮_备选名字_导出列表"), "导出列表");

  // The classic export writes the edit box text unchanged to ClassNameList.txt.
  forms::SetText(Main(), "编辑框_经典名字", "王子涵  王子轩  \r\n\r\n");
  OnClassicExportClicked();
  EXPECT_EQ(ReadData("ClassNameList.txt"), "王子涵  王子轩  \r\n\r\n");

  // Each of the six exports opened its file once, and none of them reported an error.
  EXPECT_EQ(Opened().size(), 6u);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(ListExportTest, AnEmptyFirstColumnEndsTheExportAfterItsRow) {
  Start();
  // The row with an empty number is still written, but nothing after it is.
  Fill("超级列表框_高分起名", {Row("1", "张伟", "92"), Row("", "张明", "90"), Row("3", "张三", "85")});
  OnHighScoreExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), kHeader + FullLine(Row("1", "张伟", "92")) + FullLine(Row("", "张明", "90")));
}

TEST_F(ListExportTest, AFileThatCannotBeWrittenIsReportedAndNotOpened) {
  Start();
  // A folder in the file's place: the file cannot be replaced.
  std::filesystem::create_directory(DataPath("NameList.txt"));
  Fill("超级列表框_高分起名", {Row("1", "张伟", "92")});
  OnHighScoreExportClicked();
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, "导出失败：无法写入文件 " + DataPath("NameList.txt"));
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分导出"), "导出列表");
  EXPECT_TRUE(forms::IsEnabled(Main(), "按钮_高分导出"));
}

TEST_F(ListExportTest, AFileThatCannotBeOpenedIsReported) {
  Start();
  // With the hook answering false, the file is still written (only the header, because the
  // nickname list is empty), and a box reports that it could not be opened.
  open_answer_ = false;
  OnNicknameExportClicked();
  EXPECT_EQ(ReadData("NameList.txt"), kHeader);
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, "已导出到文件 " + DataPath("NameList.txt") + "，但无法打开它。");
}

TEST_F(ListExportTest, TheButtonCountsDownAtMostEveryFiftyMilliseconds) {
  Start();
  std::vector<forms::Cells> rows;
  std::string expected = kHeader;
  for (int i = 1; i <= 500; ++i) {
    rows.push_back(Row(std::to_string(i), "王明", "88"));
    expected += FullLine(rows.back());
  }
  Fill("超级列表框_组合列表", rows);
  // A posted call that posts itself again runs once in every event pass the
  // export makes, and reads the caption there.
  std::vector<std::string> captions;
  bool watching = true;
  std::function<void()> watch = [&] {
    if (!watching) return;
    captions.push_back(forms::GetText(Main(), "按钮_组合起名_导出列表"));
    // Reposts itself, so it runs once in each event pass until watching is cleared.
    QMetaObject::invokeMethod(qApp, watch, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(qApp, watch, Qt::QueuedConnection);
  QElapsedTimer clock;
  clock.start();
  OnCombinationExportClicked();
  const qint64 elapsed = clock.elapsed();
  watching = false;
  // Runs the last queued watch, which now returns at once, so no call is left behind for later
  // tests.
  QCoreApplication::processEvents();
  // The window answers all along; the count it shows changes at most once
  // in 50 ms, and only downwards.
  ASSERT_FALSE(captions.empty());
  // Merges equal captions that follow one another, so counts gets one entry per change of the
  // caption.
  captions.erase(std::unique(captions.begin(), captions.end()), captions.end());
  std::vector<int> counts;
  for (const std::string& caption : captions) {
    // The bare 正在导出 caption has no count and is skipped.
    if (caption == "正在导出") continue;
    ASSERT_EQ(caption.rfind("正在导出(剩", 0), 0u) << caption;
    counts.push_back(std::stoi(caption.substr(std::string("正在导出(剩").size())));
  }
  // Allows one change per 50 ms plus the first. For example, 120 ms of export allows at most 3
  // counts.
  EXPECT_LE(counts.size(), static_cast<size_t>(elapsed / 50 + 1));
  // Ascending in reverse means the counts never rise from one caption to the next.
  EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
  EXPECT_EQ(forms::GetText(Main(), "按钮_组合起名_导出列表"), "导出列表");
  EXPECT_EQ(ReadData("NameList.txt"), expected);
}

// Runs `during` once, in the export's first event pass.
void DuringTheExport(std::function<void()> during) {
  QMetaObject::invokeMethod(qApp, std::move(during), Qt::QueuedConnection);
}

TEST_F(ListExportTest, ARunStartedDuringTheExportLeavesTheFileWholeAndTheButtonRight) {
  Start();
  struct Case {
    const char* radio;
    void (*generate)();
    void (*do_export)();
    const char* list;
    const char* button;
    const char* file;
  } cases[] = {
      {"单选框_高分起名", &OnHighScoreGenerateClicked, &OnHighScoreExportClicked, "超级列表框_高分起名",
       "按钮_高分导出", "NameList.txt"},
      {"单选框_超吉起名", &OnSuperAuspiciousGenerateClicked, &OnSuperAuspiciousExportClicked, "超级列表框_超吉起名",
       "按钮_超吉导出", "100NameList.txt"},
  };
  forms::SetText(Main(), "编辑框_姓氏", "张");
  for (const Case& c : cases) {
    forms::SetChecked(Main(), c.radio, true);
    std::vector<forms::Cells> rows;
    std::string expected = kHeader;
    for (int i = 1; i <= 50; ++i) {
      rows.push_back(Row(std::to_string(i), "张伟", "92"));
      expected += FullLine(rows.back());
    }
    Fill(c.list, rows);
    const size_t opened = Opened().size();
    bool ran = false;
    // Captures c by reference, which stays valid because c.do_export() below runs this call before
    // returning.
    DuringTheExport([&] {
      ran = true;
      // Although the run ends by enabling the export button, the export still in progress keeps
      // the button disabled and showing its count.
      c.generate();  // empties the list and runs to its end, which enables the export button
      GenerationThread.WaitProcessingEvents();
      QCoreApplication::processEvents();  // the run's last control accesses
      EXPECT_FALSE(forms::IsEnabled(Main(), c.button)) << c.button;
      EXPECT_EQ(forms::GetText(Main(), c.button).rfind("正在导出(剩", 0), 0u) << c.button;
      c.do_export();  // a second export of the same list does not start
      EXPECT_EQ(Opened().size(), opened) << c.button;
    });
    c.do_export();
    EXPECT_TRUE(ran);
    // The file holds all 50 rows filled before the click, not what the run put into the list
    // during the export.
    EXPECT_EQ(ReadData(c.file), expected) << c.button;
    // Only the outer export opened its file, because the inner export never started.
    EXPECT_EQ(Opened().size(), opened + 1) << c.button;
    EXPECT_EQ(forms::GetText(Main(), c.button), "导出列表");
    EXPECT_TRUE(forms::IsEnabled(Main(), c.button)) << c.button;
  }
}

TEST_F(ListExportTest, TheProgramEndingDuringTheExportWritesNothing) {
  Start();
  Fill("超级列表框_高分起名", {Row("1", "张伟", "92"), Row("2", "张明", "90")});
  // Closing the main window in the export's first event pass starts the exit sequence.
  DuringTheExport([] { Window("TalvoRarUzuMain")->close(); });
  OnHighScoreExportClicked();
  EXPECT_TRUE(ExitSequenceStarted());
  // Because the export stopped before writing, no file exists and nothing was opened or reported.
  EXPECT_FALSE(std::filesystem::exists(DataPath("NameList.txt")));
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(recorder_.Boxes().empty());
}

}  // namespace
