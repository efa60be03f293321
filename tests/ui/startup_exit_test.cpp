#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>

#include <sys/stat.h>
#include <sys/types.h>

#include <QDeadlineTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/page_file.h"
#include "support/deadline.h"
#include "support/main_window_ends.h"
#include "support/main_window_fixture.h"
#include "support/unreadable_file.h"
#include "ui/main_window/exit_state.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/settings_file.h"

namespace {

TEST_F(MainWindowTest, FirstStartWithoutSettingsFile) {
  LoadStartWindow();
  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_EQ(forms::GetText(Main(), "编辑框_姓氏"), "");
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "组合框_性别"), 0);
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "组合框_名字个数"), 0);
  EXPECT_EQ(forms::GetText(Main(), "编辑框_组合的字"), "");  // the form's sample characters are replaced
  EXPECT_EQ(forms::GetText(Main(), "编辑框_英文名字"), "");
  EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 0);
  EXPECT_TRUE(forms::IsEnabled(Main(), "按钮_起名"));
  EXPECT_TRUE(forms::IsChecked(Main(), "单选框_经典起名"));
  EXPECT_EQ(forms::GetText(Main(), "状态条1"), "高速生成,以好听为主,不考虑名字的五行数理等因素");

  auto* years = widgets::FindControlAs<QComboBox>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"组合框_年份"));
  ASSERT_NE(years, nullptr);
  EXPECT_EQ(years->count(), 90);
  EXPECT_EQ(years->currentText(), QStringLiteral("2014"));
  EXPECT_EQ(years->currentIndex(), 43);
  EXPECT_EQ(forms::GetText(Main(), "组合框_日子"), "1");
  EXPECT_EQ(forms::GetText(Main(), "组合框_分钟"), "0");

  // The waiting window is gone; the two windows of the whole run wait hidden.
  EXPECT_EQ(Window("WaitingWindow"), nullptr);
  ASSERT_NE(Window("BirthChartWindow"), nullptr);
  ASSERT_NE(Window("CandidateNamesWindow"), nullptr);
  EXPECT_FALSE(Window("BirthChartWindow")->isVisible());
  EXPECT_FALSE(Window("CandidateNamesWindow")->isVisible());
  EXPECT_TRUE(Window("TalvoRarUzuMain")->isVisible());
  EXPECT_EQ(configFilePath, ConfigPath());
  EXPECT_EQ(skinCycleCounter, 1);
  EXPECT_TRUE(ReadConfig().empty());  // start-up only reads
}

TEST_F(MainWindowTest, RestoresEachKeyByItsRule) {
  // Keys that begin with the program's keys are other keys.
  WriteConfig("[设置]\r\n姓氏2=李\r\n性别x=0\r\n名字个数 2=0\r\n组合的字们=杰\r\n英文名字s=Tim\r\n"
              "姓氏=欧阳\r\n性别=1\r\n名字个数=1\r\n组合的字=圣诚\r\n英文名字=Tom\r\n");
  LoadStartWindow();
  EXPECT_EQ(forms::GetText(Main(), "编辑框_姓氏"), "欧阳");
  EXPECT_EQ(forms::GetText(Main(), "组合框_性别"), "女");
  EXPECT_EQ(forms::GetText(Main(), "组合框_名字个数"), "二字");
  EXPECT_EQ(forms::GetText(Main(), "编辑框_组合的字"), "圣诚");
  EXPECT_EQ(forms::GetText(Main(), "编辑框_英文名字"), "Tom");
  EXPECT_EQ(rememberedSurname, "");  // taken before the settings are read

  struct Case {
    std::string stored;
    int sex_index;
    int length_index;
  } cases[] = {{"1", 1, 1}, {"0", 0, 0}, {"", 0, 0},         {"abc", 0, 0},
               {"2", 1, 0}, {"-1", 1, 0}, {"1.00000001", 1, 1}, {"0.5", 1, 0}};
  for (const Case& c : cases) {
    WriteConfig("[设置]\r\n性别=" + c.stored + "\r\n名字个数=" + c.stored + "\r\n");
    RestoreSettings();
    EXPECT_EQ(forms::GetCurrentIndex(Main(), "组合框_性别"), c.sex_index) << c.stored;
    EXPECT_EQ(forms::GetCurrentIndex(Main(), "组合框_名字个数"), c.length_index) << c.stored;
    EXPECT_EQ(forms::GetText(Main(), "编辑框_姓氏"), "");  // a missing key empties its box
  }
}

TEST_F(MainWindowTest, RestoresTheCandidateRecords) {
  WriteConfig("[设置]\r\n名字记录2=C;1|\r\n"
              "名字记录=A;1;2;3;4;5;6|B;1|张 三丰;20;25;火金;1,2,3,4,5;金金金;95|\r\n");
  LoadStartWindow();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 3);
  const std::vector<std::vector<std::string>> expected = {
      {"1", "A", "1", "2", "3", "4", "5", "6"},
      {"2", "B", "1", "", "", "", "", ""},
      {"3", "张\r\n三丰", "20", "25", "火金", "1,2,3,4,5", "金金金", "95"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 8; ++column) {
      EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), row, column), expected[row][column])
          << row << "," << column;
    }
  }
}

TEST_F(MainWindowTest, CandidateListLongerThanTheReadBufferComesBackWhole) {
  // About 250 candidates fill more than the 10,239 bytes a value is read
  // with; none of them may be lost at the next start or the next exit.
  std::string records;
  for (int i = 1; i <= 250; ++i) {
    records += "欧阳 明" + std::to_string(i) + ";28;40;土木火金;18,26,23,40,15;金土火;93|";
  }
  ASSERT_GT(records.size(), 10239u);
  const std::string settings = "[设置]\r\n名字记录=" + records + "\r\n";
  WriteConfig(settings);
  LoadStartWindow();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 250);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 249, 0), "250");
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 249, 1), "欧阳\r\n明250");
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 249, 7), "93");

  OnMainWindowDestroying();
  EXPECT_NE(ReadConfig().find("名字记录=" + records + "\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, ExitWritesTheKeysInOrderAndTheCandidates) {
  WriteConfig("[设置]\r\n评分名字=明\r\n");
  LoadStartWindow();
  forms::SetText(Main(), "编辑框_姓氏", "欧阳");
  forms::SetCurrentIndex(Main(), "组合框_性别", 1);
  forms::SetCurrentIndex(Main(), "组合框_名字个数", 1);
  forms::SetText(Main(), "编辑框_组合的字", "圣诚杰");
  forms::SetText(Main(), "编辑框_英文名字", "Tom");
  forms::ListAppendRow(Candidates(), CandidateList(),
                       {"1", "欧阳\r\n明哲", "28", "40", "土木火金", "18,26,23,40,15", "金土火", "93"}, false);
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "张\r\n三"}, false);

  OnMainWindowDestroying();
  const std::string written = ReadConfig();
  EXPECT_EQ(written,
            "[设置]\r\n评分名字=明\r\n姓氏=欧阳\r\n性别=1\r\n名字个数=1\r\n组合的字=圣诚杰\r\n英文名字=Tom\r\n"
            "名字记录=欧阳 明哲;28;40;土木火金;18,26,23,40,15;金土火;93|张 三;;;;;;|\r\n");
  EXPECT_FALSE(Window("TalvoRarUzuMain")->isEnabled());  // no new work while the program ends

  OnMainWindowDestroying();  // the window's destruction after 退出程序 writes nothing again
  EXPECT_EQ(ReadConfig(), written);
}

// What happens to config.dat in the program folder, as inotify reports it.
class ConfigFileWatch {
 public:
  explicit ConfigFileWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_MOVED_TO);
  }
  ~ConfigFileWatch() { close(fd_); }
  // The events on config.dat since the last call: (opened, replaced by a rename).
  std::pair<int, int> Take() {
    int opened = 0, replaced = 0;
    alignas(inotify_event) char buffer[65536];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        if (event->len > 0 && std::string(event->name) == "config.dat") {
          if (event->mask & IN_OPEN) ++opened;
          if (event->mask & IN_MOVED_TO) ++replaced;
        }
        p += sizeof(inotify_event) + event->len;
      }
    }
    return {opened, replaced};
  }

 private:
  int fd_;
};

TEST_F(MainWindowTest, SettingsFileIsReadOnceAtStartUpAndWrittenOnceAtExit) {
  // One write of the whole file: a kill during the exit finds the old file
  // or the new one, never some keys new and the others old.
  WriteConfig("[设置]\r\n姓氏=王\r\n名字记录=王 明;1;2;3;4;5;6|\r\n[其它]\r\nx=1\r\n");
  ConfigFileWatch watch(program_dir_);
  LoadStartWindow();
  EXPECT_EQ(watch.Take(), std::make_pair(1, 0));
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  OnToolbarCommand(4);  // the name-score window shows the stored 评分名字
  EXPECT_EQ(watch.Take(), std::make_pair(0, 0));
  OnMainWindowDestroying();
  EXPECT_EQ(watch.Take(), std::make_pair(0, 1));
  EXPECT_EQ(ReadConfig(),
            "[设置]\r\n姓氏=王\r\n名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n"
            "性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n[其它]\r\nx=1\r\n");
}

// The exit writes config.dat byte for byte as the program always has: the
// keys of 设置 replaced where they stand, missing ones added after the
// section's last entry in a fixed order, a missing section appended, every
// other line kept, every line ending in CR LF.
struct WrittenBytesCase {
  const char* name;
  const char* stored;  // nullptr: no file
  std::string written;
};

void PrintTo(const WrittenBytesCase& c, std::ostream* os) { *os << c.name; }

class WrittenBytesTest : public MainWindowTest, public ::testing::WithParamInterface<WrittenBytesCase> {};

TEST_P(WrittenBytesTest, ExitWritesTheSameBytesAsEver) {
  const WrittenBytesCase& c = GetParam();
  if (c.stored != nullptr) WriteConfig(c.stored);
  LoadStartWindow();
  forms::SetText(Main(), "编辑框_姓氏", "欧阳");
  forms::SetCurrentIndex(Main(), "组合框_性别", 1);
  forms::SetCurrentIndex(Main(), "组合框_名字个数", 0);
  forms::SetText(Main(), "编辑框_组合的字", "圣诚");
  forms::SetText(Main(), "编辑框_英文名字", "Tom");
  forms::ListClear(Candidates(), CandidateList());
  forms::ListAppendRow(Candidates(), CandidateList(), {"1", "张\r\n三", "1", "2", "3", "4", "5", "6"}, false);
  OnMainWindowDestroying();
  EXPECT_EQ(ReadConfig(), c.written);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

const std::string kWrittenKeys = "姓氏=欧阳\r\n性别=1\r\n名字个数=0\r\n组合的字=圣诚\r\n英文名字=Tom\r\n";
const std::string kWrittenRecords = "名字记录=张 三;1;2;3;4;5;6|\r\n";

INSTANTIATE_TEST_SUITE_P(
    Settings, WrittenBytesTest,
    ::testing::Values(
        WrittenBytesCase{"missing", nullptr, "[设置]\r\n" + kWrittenKeys + kWrittenRecords},
        WrittenBytesCase{"empty", "", "[设置]\r\n" + kWrittenKeys + kWrittenRecords},
        WrittenBytesCase{"crlf_with_other_sections",
                         "[Other]\r\nA=1\r\n\r\n[设置]\r\n名字记录=旧|\r\n评分名字=明\r\n姓氏=李\r\n\r\n"
                         "[其它]\r\n; note\r\nx=1\r\n",
                         "[Other]\r\nA=1\r\n\r\n[设置]\r\n" + kWrittenRecords + "评分名字=明\r\n" + kWrittenKeys +
                             "\r\n[其它]\r\n; note\r\nx=1\r\n"},
        WrittenBytesCase{"lf_without_the_section_or_a_last_line_end", "[Other]\nA=1\nB = spaced \n[x]",
                         "[Other]\r\nA=1\r\nB = spaced \r\n[x]\r\n[设置]\r\n" + kWrittenKeys + kWrittenRecords},
        WrittenBytesCase{"names_in_other_case_and_spacing_and_a_second_section",
                         "; top\n[ 设置 ]\n  姓氏 = 王 \nOld=1\n[设置]\n性别=0\n",
                         "; top\r\n[ 设置 ]\r\n姓氏=欧阳\r\nOld=1\r\n性别=1\r\n名字个数=0\r\n组合的字=圣诚\r\n"
                         "英文名字=Tom\r\n" + kWrittenRecords + "[设置]\r\n性别=0\r\n"},
        WrittenBytesCase{"lone_cr_and_mixed_line_ends", "[设置]\r\n性别=0\n\ra=b\r\r\nc\r\n",
                         "[设置]\r\n性别=1\r\n\ra=b\r\r\nc\r\n姓氏=欧阳\r\n名字个数=0\r\n组合的字=圣诚\r\n"
                         "英文名字=Tom\r\n" + kWrittenRecords},
        // Keys that begin with the program's keys are other keys: each stays,
        // and the program's own are added.
        WrittenBytesCase{"keys_that_extend_the_programs_keys",
                         "[设置]\r\n姓氏2=李\r\n性别 x=1\r\n名字个数们=1\r\n组合的字x=圣\r\n英文名字2=Tim\r\n"
                         "名字记录旧=旧|\r\n",
                         "[设置]\r\n姓氏2=李\r\n性别 x=1\r\n名字个数们=1\r\n组合的字x=圣\r\n英文名字2=Tim\r\n"
                         "名字记录旧=旧|\r\n" + kWrittenKeys + kWrittenRecords}),
    [](const ::testing::TestParamInfo<WrittenBytesCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NulByteInACandidateFieldIsKept) {
  // A NUL read with the list (an edited config.dat) stays where it is, with
  // the bytes after it, through the exit and the next start.
  const std::string field("测\0二", 5);
  WriteConfig("[设置]\r\n名字记录=王 明;" + field + ";2;3;4;5;6|\r\n");
  LoadStartWindow();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 1);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 0, 2), field);
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", field, "3", "4", "5", field}, false);
  OnMainWindowDestroying();
  EXPECT_NE(ReadConfig().find("名字记录=王 明;" + field + ";2;3;4;5;6|李 四;1;" + field + ";3;4;5;" + field + "|\r\n"),
            std::string::npos);

  forms::ListClear(Candidates(), CandidateList());
  RestoreSettings();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 2);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 3), field);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 7), field);
}

TEST_F(MainWindowTest, LineBreakPastedWithTheFamilyNameLosesNoCandidate) {
  // 编辑框_姓氏 keeps a pasted line break, and a candidate built from it holds
  // a lone LF beside the CR LF; the record must stay on the settings line.
  LoadStartWindow();
  forms::ListAppendRow(Candidates(), CandidateList(), {"1", "张\n\r\n三", "1", "2", "3", "4", "5", "6"}, false);
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  OnMainWindowDestroying();

  forms::ListClear(Candidates(), CandidateList());
  RestoreSettings();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 2);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 0, 7), "6");
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 1), "李\r\n四");
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 7), "6");
}

TEST_F(MainWindowTest, BlankInAColumnBesideTheNameLosesNoCandidate) {
  // A blank reads back as a line break in every column (an edited
  // config.dat); written back raw, that break would end the settings line
  // inside the list, and the next start would list only the first candidate.
  const std::string records = "张 三;1;2;3;4;5 6;90|李 四;7;8;9;10;11;88|王 五;7;8;9;10;11;77|";
  WriteConfig("[设置]\r\n名字记录=" + records + "\r\n");
  LoadStartWindow();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 3);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 0, 6), "5\r\n6");
  OnMainWindowDestroying();
  EXPECT_NE(ReadConfig().find("名字记录=" + records + "\r\n"), std::string::npos);

  forms::ListClear(Candidates(), CandidateList());
  RestoreSettings();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 3);
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 1), "李\r\n四");
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 2, 7), "77");
}

TEST_F(MainWindowTest, EmptyCandidateListIsWrittenAsEmptyText) {
  LoadStartWindow();
  OnMainWindowDestroying();
  EXPECT_EQ(ReadConfig(), "[设置]\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n名字记录=\r\n");
}

TEST_F(MainWindowTest, SecondInstanceIsRefusedAndTouchesNoSettings) {
  const std::string settings = "[设置]\r\n姓氏=王\r\n";
  WriteConfig(settings);
  // The running first instance holds the lock of the program folder.
  int first = open(program_dir_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(first, 0);
  ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
  int exit_code = -1;
  platform::SetEndProcessHookForTesting([&](int code) { exit_code = code; });

  LoadStartWindow();
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, "应用程序已经运行！");
  EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
  EXPECT_EQ(recorder_.Boxes()[0].flags, platform::kMbIconInfo);
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(forms::GetText(Main(), "编辑框_姓氏"), "");  // config.dat was not read
  OnMainWindowDestroying();
  EXPECT_EQ(ReadConfig(), settings);  // nor written
  close(first);
}

TEST_F(MainWindowTest, ProgramFolderThatCannotBeLockedRefusesToStart) {
  // Nothing can tell whether another copy runs there: starting could lose its
  // candidates at exit, so the start is refused with a message.
  platform::SetProgramDirectoryForTesting(platform::FromNativePath(program_dir_ + "/gone"));
  int exit_code = -1;
  platform::SetEndProcessHookForTesting([&](int code) { exit_code = code; });

  LoadStartWindow();
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, std::string("无法确认本程序是否已在运行（程序所在的文件夹无法加锁），为免候选名字丢失，程序将退出：") +
                                           platform::FromNativePath(program_dir_ + "/gone"));
  EXPECT_EQ(recorder_.Boxes()[0].flags, platform::kMbOk | platform::kMbIconWarning);
  EXPECT_EQ(exit_code, 0);
  OnMainWindowDestroying();
  EXPECT_EQ(recorder_.Boxes().size(), 1u);  // no exit sequence
}

TEST_F(MainWindowTest, TerminationSignalRunsTheExitSequence) {
  // kill, a logout or Ctrl+C end the program the way 退出程序 does: the
  // candidates of the session are saved.
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  LoadStartWindow();
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  ASSERT_EQ(kill(getpid(), SIGTERM), 0);
  QDeadlineTimer deadline(kHangDeadline);
  while (!ExitSequenceStarted() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_NE(ReadConfig().find("名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n"), std::string::npos);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

// The program ends while a worker waits for its box (the database load
// thread here, as a run's completion box does): the box closes as if
// answered, the worker goes on, and the exit writes the settings. Without
// that the exit would wait inside the box's own loop for the worker, which
// waits for the box.

class EndWhileABoxIsOpenTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndWhileABoxIsOpenTest, WorkersBoxClosesAndTheSettingsAreSaved) {
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);

  // An exit of an earlier test in this process left the application's quit
  // flag set, which would end the box's loop at once; a turn of the main
  // loop clears it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  // A real box from here on: the recorder would answer it at once.
  platform::SetMessageBoxHook(nullptr);
  std::atomic<int> answer{-1};
  databaseLoadThread.Start([&answer] {
    answer = platform::ShowMessageBox({"请先将数据库全部解压提取再运行！", "信息：", platform::kMbIconStop});
  });
  // The end comes from inside the box's loop, as the user's or the system's
  // request does.
  bool ended = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (ended || QApplication::activeModalWidget() == nullptr) return;
    ended = true;
    kEndCases[GetParam()].end();
  });
  poll.start(5);
  QDeadlineTimer deadline(kHangDeadline);
  while (!(ExitSequenceStarted() && !ExitStepsPending()) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  poll.stop();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ExitStepsPending());
  EXPECT_FALSE(databaseLoadThread.Running());
  EXPECT_EQ(answer.load(), platform::kIdOk);
  EXPECT_NE(ReadConfig().find("名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n"), std::string::npos);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndWhileABoxIsOpenTest, ::testing::Values(0, 1, 2),
                         EndCaseName);

// The database load does not end (as when its engine runs a query that
// never returns): the exit waits for it a few seconds at most, writes the
// settings and ends the process at once, leaving the thread and the engine
// it runs in as they are.
class EndWhileTheLoadHangsTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndWhileTheLoadHangsTest, ProgramEndsWithoutTheLoadWithItsSettingsSaved) {
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  std::vector<int> end_codes;
  platform::SetEndProcessHookForTesting([&end_codes](int code) { end_codes.push_back(code); });

  // The stuck load: it lets go at the end of the test; an exit that waited
  // for it would end only at the hang deadline, and find the load ended.
  HeldLoad load;

  kEndCases[GetParam()].end();
  QDeadlineTimer deadline(2 * kHangDeadlineMs);
  while (!(ExitSequenceStarted() && !ExitStepsPending()) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_FALSE(ExitStepsPending());
  EXPECT_NE(ReadConfig().find("名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n"), std::string::npos);
  EXPECT_EQ(end_codes, std::vector<int>{0});
  EXPECT_TRUE(databaseLoadThread.Running());
  load.LetGo();
}

INSTANTIATE_TEST_SUITE_P(Ends, EndWhileTheLoadHangsTest, ::testing::Values(0, 1, 2),
                         EndCaseName);

// A settings file that the program may not replace: whatever it held stays,
// and the exit says once that the settings could not be saved, and where.
struct KeptSettingsCase {
  const char* name;
  std::function<void(const std::string& path)> prepare;  // the file holds the stored settings
  // Files without read bits are unreadable for everybody but root: these
  // cases read (and write) as an unprivileged user.
  bool unreadable_at_start = false;
  bool unreadable_at_exit = false;
  mode_t mode = 0;
};

void PrintTo(const KeptSettingsCase& c, std::ostream* os) { *os << c.name; }

class KeptSettingsTest : public MainWindowTest, public ::testing::WithParamInterface<KeptSettingsCase> {};

TEST_P(KeptSettingsTest, ExitKeepsTheFileAndSaysSo) {
  const KeptSettingsCase& c = GetParam();
  const std::string stored = "[设置]\r\n姓氏=王\r\n名字记录=王 明;1;2;3;4;5;6|\r\n[其它]\r\nx=1\r\n";
  WriteConfig(stored);
  if (c.prepare) c.prepare(ConfigPath());
  struct stat prepared {};
  ASSERT_EQ(lstat(ConfigPath().c_str(), &prepared), 0);
  std::unique_ptr<UnreadableFile> unprivileged;
  if (c.unreadable_at_start) {
    unprivileged = std::make_unique<UnreadableFile>(ConfigPath(), c.mode);
    if (!unprivileged->Active()) GTEST_SKIP() << "this process can read a file without read bits";
  }
  LoadStartWindow();
  if (!c.unreadable_at_exit) unprivileged.reset();
  forms::ListAppendRow(Candidates(), CandidateList(), {"9", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  OnMainWindowDestroying();
  unprivileged.reset();

  struct stat st {};
  ASSERT_EQ(lstat(ConfigPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & S_IFMT, prepared.st_mode & S_IFMT);
  // Where the case left a plain file, it still holds the stored settings.
  if (S_ISREG(prepared.st_mode)) {
    chmod(ConfigPath().c_str(), 0644);
    EXPECT_EQ(ReadConfig(), stored);
  }
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, "设置和候选名字未能保存：无法写入文件 " + ConfigPath());
  EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
  EXPECT_EQ(recorder_.Boxes()[0].flags, platform::kMbOk | platform::kMbIconWarning);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, KeptSettingsTest,
    ::testing::Values(
        KeptSettingsCase{"folder",
                         [](const std::string& path) {
                           std::filesystem::remove(path);
                           std::filesystem::create_directory(path);
                         }},
        KeptSettingsCase{"read_only", [](const std::string& path) { chmod(path.c_str(), 0444); }},
        // Opening a FIFO for reading would wait for a writer that never comes.
        KeptSettingsCase{"fifo",
                         [](const std::string& path) {
                           std::filesystem::remove(path);
                           ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
                         }},
        KeptSettingsCase{"no_permissions", nullptr, true, true, 0000},
        // Readable again at exit: what the window holds is still not what
        // the file stores.
        KeptSettingsCase{"unreadable_at_start_only", nullptr, true, false, 0222}),
    [](const ::testing::TestParamInfo<KeptSettingsCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, SignalWhileTheExitsOwnBoxIsOpenClosesItAndSaysSoOnStandardError) {
  // 退出程序 could not save and shows its box; then a logout's SIGTERM
  // comes, and nobody is left to answer the box.
  std::filesystem::remove(ConfigPath());
  std::filesystem::create_directory(ConfigPath());
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  // An exit of an earlier test in this process left the application's quit
  // flag set, which would end the box's loop at once; a turn of the main
  // loop clears it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  platform::SetMessageBoxHook(nullptr);  // a real box: the recorder would answer it at once

  bool signalled = false;
  bool left_open = false;
  QDeadlineTimer closed_by_then;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    if (!signalled) {
      signalled = true;
      closed_by_then.setRemainingTime(kHangDeadline);
      kill(getpid(), SIGTERM);
    } else if (closed_by_then.hasExpired()) {
      left_open = true;  // closed here, so that the test ends
      box->close();
    }
  });
  poll.start(5);
  testing::internal::CaptureStderr();
  QTimer::singleShot(0, [] { OnExitSelected(); });
  QDeadlineTimer deadline(kHangDeadline);
  while (!(signalled && ExitSequenceStarted() && !ExitStepsPending() && QApplication::activeModalWidget() == nullptr) &&
         !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  poll.stop();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(signalled);
  EXPECT_FALSE(left_open) << "the signal left the box open";
  // The temporary folder's path is ASCII: it reads the same in UTF-8.
  const std::string message = reinterpret_cast<const char*>(u8"[提示] 设置和候选名字未能保存：无法写入文件 ") + ConfigPath();
  EXPECT_NE(errors.find(message), std::string::npos) << errors;
}

TEST_F(MainWindowTest, SettingsFileBehindASymbolicLinkIsWrittenThrough) {
  std::filesystem::create_directory(dir_.filePath(QStringLiteral("kept")).toStdString());
  const std::string target = dir_.filePath(QStringLiteral("kept/namesmith.ini")).toStdString();
  std::ofstream(target, std::ios::binary) << "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n";
  chmod(target.c_str(), 0600);
  std::filesystem::create_symlink("kept/namesmith.ini", ConfigPath());
  LoadStartWindow();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 1);
  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  OnMainWindowDestroying();

  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_TRUE(std::filesystem::is_symlink(ConfigPath()));
  EXPECT_NE(ReadConfig().find("名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A program folder whose name GBK cannot hold (a user name such as søren or
// a Korean one): the program finds its data and its settings there.
class ForeignFolderTest : public MainWindowTest {
 protected:
  ForeignFolderTest() : MainWindowTest("s\xC3\xB8ren \xEA\xB9\x80") {}  // UTF-8 bytes
};

TEST_F(ForeignFolderTest, ProgramWorksFromAFolderGbkCannotName) {
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  EXPECT_TRUE(recorder_.Boxes().empty());  // the name database was found and loaded
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 1);  // config.dat was read
  ASSERT_TRUE(WritePageFile("temp.html", "<p>page</p>"));
  EXPECT_TRUE(std::filesystem::exists(DataPath("temp.html")));

  forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  OnMainWindowDestroying();
  EXPECT_NE(ReadConfig().find("名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n"), std::string::npos);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

// The program folder renamed while the program runs: the close writes
// config.dat into the folder under its new name, through its link there.
class MovedProgramFolderTest : public MainWindowTest {
 protected:
  MovedProgramFolderTest() : MainWindowTest("program") {}
};

TEST_F(MovedProgramFolderTest, CloseSavesTheSettingsInTheFolderUnderItsNewName) {
  std::filesystem::create_directory(program_dir_ + "/kept");
  std::ofstream(program_dir_ + "/kept/namesmith.ini", std::ios::binary) << "[设置]\r\n姓氏=王\r\n";
  std::filesystem::create_symlink("kept/namesmith.ini", ConfigPath());
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();  // the name database is read from the folder by its old name
  forms::SetText(Main(), "编辑框_姓氏", "李");
  const std::string moved = dir_.path().toStdString() + "/moved";
  ASSERT_EQ(rename(program_dir_.c_str(), moved.c_str()), 0);
  OnMainWindowDestroying();

  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_TRUE(std::filesystem::is_symlink(moved + "/config.dat"));
  std::ifstream in(moved + "/kept/namesmith.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "[设置]\r\n姓氏=李\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n名字记录=\r\n");
}

TEST_F(MainWindowTest, FolderWhoseNameIsNoUtf8IsNamedAtStartUp) {
  // A folder named in a legacy encoding ("René" in Latin-1) cannot be
  // reached again: the start-up says so, and nothing in it is replaced. (How
  // the bad byte shows in the messages is the text conversion's business.)
  const std::string folder = dir_.path().toStdString() + "/Ren\xE9";
  std::filesystem::create_directory(folder);
  const std::string stored = "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n";
  std::ofstream(folder + "/config.dat", std::ios::binary) << stored;
  platform::SetNativeProgramDirectoryForTesting(folder);
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  ASSERT_FALSE(recorder_.Boxes().empty());
  const std::string start_text = "程序所在的文件夹名称无法识别，数据库和设置文件都无法使用，候选名字不能保存。"
                                 "请把程序移到其它文件夹后再运行：" + dir_.path().toStdString() + "/Ren";
  EXPECT_EQ(recorder_.Boxes()[0].text.substr(0, start_text.size()), start_text);
  EXPECT_EQ(recorder_.Boxes()[0].flags, platform::kMbOk | platform::kMbIconWarning);
  EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 0);
  recorder_.Clear();
  OnMainWindowDestroying();
  const std::string exit_text = "设置和候选名字未能保存：无法写入文件 " + dir_.path().toStdString() + "/Ren";
  ASSERT_EQ(recorder_.Texts().size(), 1u);
  EXPECT_EQ(recorder_.Texts()[0].substr(0, exit_text.size()), exit_text);
  std::ifstream in(folder + "/config.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
}

}  // namespace
