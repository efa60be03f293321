#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <future>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/program_dir.h"
#include "engine/page_file.h"
#include "store/name_database.h"
#include "store/name_database_load.h"
#include "store/sqlite_database.h"
#include "store/name_database_schema.h"
#include "support/fixture_db.h"
#include "support/temporary_folder.h"
#include "support/thread_deadline.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Installs the engine in `dir` with one byte of program header `header`
// changed: the byte at `field` inside the header is XORed with `flip`.
void InstallAlteredEngine(FixtureProgramDir& dir, int header, int field, unsigned char flip) {
  ASSERT_TRUE(dir.InstallEngine());
  const std::string path = platform::NativePath(dir.DataPath("libsqlcipher.so"));
  std::string bytes = ReadFile(dir.DataPath("libsqlcipher.so"));
  Elf64_Ehdr header_of_file;
  ASSERT_GT(bytes.size(), sizeof header_of_file);
  std::memcpy(&header_of_file, bytes.data(), sizeof header_of_file);
  ASSERT_LT(header, header_of_file.e_phnum);
  const size_t offset = header_of_file.e_phoff + static_cast<size_t>(header) * header_of_file.e_phentsize + field;
  bytes[offset] = static_cast<char>(bytes[offset] ^ flip);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A box of the load and whether NameDatabase was open while it showed.
struct SeenBox {
  platform::MessageBoxRequest request;
  bool open_during_box = false;
};

// Records the load's boxes (answering them at once) and closes NameDatabase
// at the end of the test.
class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& request) {
      std::lock_guard<std::mutex> guard(mutex_);
      boxes_.push_back({request, NameDatabase.GetHandle() != nullptr});
      return platform::kIdOk;
    });
  }
  void TearDown() override {
    platform::SetMessageBoxHook(nullptr);
    NameDatabase.CloseDatabase();
  }

  std::vector<SeenBox> Boxes() {
    std::lock_guard<std::mutex> guard(mutex_);
    return boxes_;
  }

  // The first column of the one MK_CNWord row of `character`, or "".
  static std::string LookUp(const std::string& character, int column) {
    Statement stmt = NameDatabase.Query("select * from MK_CNWord where 汉字=?", {SqlValue::Text(character)});
    std::string value = NameDatabase.ColumnText(stmt, column);
    NameDatabase.Finalize(stmt);
    return value;
  }

  static int RowCount(const std::string& table) {
    Statement stmt = NameDatabase.Query("select count(*) from " + table);
    int count = NameDatabase.ColumnInt(stmt, 0);
    NameDatabase.Finalize(stmt);
    return count;
  }

 private:
  std::mutex mutex_;
  std::vector<SeenBox> boxes_;
};

}  // namespace

TEST_F(LoadTest, CopiesEveryTableAndAnswersLookups) {
  // Also a program directory whose path holds a single quote (the attach
  // quotes the path) or Chinese characters (paths are GBK in the program).
  for (const std::string name : {"", "it's here", "张三的程序"}) {
    FixtureProgramDir dir(name);
    ASSERT_TRUE(dir.InstallEngine());
    NameDataContent content;
    content.Add("MK_育儿百科", {{"ID", 1}, {"标题", "睡眠"}, {"内容", std::string(3000, 'x')}});
    std::string error;
    ASSERT_TRUE(dir.WriteNameData(content, &error)) << error;
    const std::string file_before = ReadFile(dir.DataPath("namedata.db"));

    LoadNameDatabase();
    EXPECT_TRUE(Boxes().empty()) << name;
    ASSERT_NE(NameDatabase.GetHandle(), nullptr) << name;

    Statement stmt = NameDatabase.Query("select * from MK_CNWord where 汉字=?", {SqlValue::Text("张")});
    ASSERT_NE(stmt, nullptr);
    EXPECT_EQ(NameDatabase.ColumnText(stmt, 4), "張");
    EXPECT_EQ(NameDatabase.ColumnInt(stmt, 5), 7);
    EXPECT_EQ(NameDatabase.ColumnInt(stmt, 6), 11);
    EXPECT_EQ(NameDatabase.ColumnText(stmt, 8), "zhāng");
    EXPECT_EQ(NameDatabase.ColumnText(stmt, 12), "火");
    EXPECT_FALSE(NameDatabase.NextRow(stmt));
    NameDatabase.Finalize(stmt);
    stmt = NameDatabase.Query("select * from MK_八一灵动数 where Id=?", {SqlValue::Int(2)});
    EXPECT_EQ(NameDatabase.ColumnText(stmt, 1), "大凶");
    NameDatabase.Finalize(stmt);

    for (const NameTable& table : NameDatabaseTables())
      EXPECT_EQ(RowCount(table.name), static_cast<int>(content.RowCount(table.name))) << table.name;
    // Values wider than the declared size stay whole.
    stmt = NameDatabase.Query("select * from MK_育儿百科");
    EXPECT_EQ(NameDatabase.ColumnText(stmt, 4).size(), 3000u);
    NameDatabase.Finalize(stmt);

    // The lookup indexes exist; the file is detached and unchanged.
    for (const NameIndex& index : NameDatabaseIndexes()) {
      stmt = NameDatabase.ListIndexes(index.table);
      ASSERT_EQ(NameDatabase.Step(stmt), 100) << index.name;
      EXPECT_EQ(NameDatabase.ColumnText(stmt, 0), index.name);
      EXPECT_EQ(NameDatabase.ColumnText(stmt, 1),
                "CREATE INDEX " + index.name + " on " + index.table + "(" + index.column + " ASC)");
      NameDatabase.Finalize(stmt);
    }
    EXPECT_EQ(NameDatabase.Query("select * from new_db.MK_CNWord"), nullptr);
    EXPECT_TRUE(NameDatabase.CloseDatabase());
    EXPECT_EQ(ReadFile(dir.DataPath("namedata.db")), file_before);
  }
}

TEST_F(LoadTest, FailuresShowTheirBoxAndLeaveNoData) {
  struct Case {
    const char* what;
    std::function<void(FixtureProgramDir&)> prepare;
    std::string text;
    bool open_during_box;
  } cases[] = {
      {"no engine library",
       [](FixtureProgramDir& dir) { ASSERT_TRUE(dir.WriteNameData()); },
       "请先将数据库全部解压提取再运行！", false},
      // An interrupted copy: dlopen would map pages past the file's end.
      {"engine library cut short",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.WriteNameData());
         ASSERT_TRUE(dir.InstallEngine());
         std::filesystem::resize_file(platform::NativePath(dir.DataPath("libsqlcipher.so")), 65536);
       },
       "请先将数据库全部解压提取再运行！", false},
      // Damaged bytes that leave the file whole: some make the loader refuse
      // the file, others would crash it (a program header that no longer
      // describes a loadable segment: byte 123 of the engine that Debian
      // ships). Each one is the engine missing.
      {"second program header's type altered",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.WriteNameData());
         InstallAlteredEngine(dir, 1, offsetof(Elf64_Phdr, p_type) + 3, 0x01);
       },
       "请先将数据库全部解压提取再运行！", false},
      {"fourth program header's type altered",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.WriteNameData());
         InstallAlteredEngine(dir, 3, offsetof(Elf64_Phdr, p_type) + 3, 0xff);
       },
       "请先将数据库全部解压提取再运行！", false},
      {"first program header's file offset altered",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.WriteNameData());
         InstallAlteredEngine(dir, 0, offsetof(Elf64_Phdr, p_offset) + 7, 0x01);
       },
       "请先将数据库全部解压提取再运行！", false},
      {"second program header's file offset altered",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.WriteNameData());
         InstallAlteredEngine(dir, 1, offsetof(Elf64_Phdr, p_offset) + 7, 0x7f);
       },
       "请先将数据库全部解压提取再运行！", false},
      {"third program header's address altered",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.WriteNameData());
         InstallAlteredEngine(dir, 2, offsetof(Elf64_Phdr, p_vaddr) + 7, 0xff);
       },
       "请先将数据库全部解压提取再运行！", false},
      {"no database file", [](FixtureProgramDir& dir) { ASSERT_TRUE(dir.InstallEngine()); },
       "将磁盘数据库附加到内存数据库失败！", true},
      {"file written with another key",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.InstallEngine());
         NameDataContent content;
         content.key = "another-key";
         ASSERT_TRUE(dir.WriteNameData(content));
       },
       "将磁盘数据库附加到内存数据库失败！", true},
      {"file that is no database",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.InstallEngine());
         std::ofstream(dir.DataPath("namedata.db")) << std::string(4096, 'z');
       },
       "将磁盘数据库附加到内存数据库失败！", true},
      // The copy of the last table fails after eight were copied: rolled
      // back, closed, then the engine's text.
      {"file without one table",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.InstallEngine());
         NameDataContent content;
         content.omit_tables = {"MK_百家姓"};
         ASSERT_TRUE(dir.WriteNameData(content));
       },
       "no such table: new_db.MK_百家姓", false},
      {"table of another width",
       [](FixtureProgramDir& dir) {
         ASSERT_TRUE(dir.InstallEngine());
         NameDataContent content;
         content.omit_tables = {"MK_Poet"};
         ASSERT_TRUE(dir.WriteNameData(content));
         SqliteDatabase db;
         ASSERT_TRUE(db.OpenDatabase(dir.DataPath("namedata.db"), content.key, false, NAMESMITH_TEST_ENGINE));
         ASSERT_TRUE(db.Execute("create table MK_Poet (Id, Poet)"));
         db.CloseDatabase();
       },
       "table MK_Poet has 4 columns but 2 values were supplied", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureProgramDir dir;
    c.prepare(dir);
    size_t before = Boxes().size();
    LoadNameDatabase();
    std::vector<SeenBox> boxes = Boxes();
    ASSERT_EQ(boxes.size(), before + 1);
    const SeenBox& box = boxes.back();
    EXPECT_EQ(box.request.text, c.text);
    EXPECT_EQ(box.request.title, "信息：");
    EXPECT_EQ(box.request.flags, static_cast<unsigned>(platform::kMbIconStop));
    EXPECT_EQ(box.open_during_box, c.open_during_box);
    // The program runs on without data.
    EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
    EXPECT_EQ(LookUp("张", 4), "");
    EXPECT_EQ(NameDatabase.Query("select * from MK_CNWord"), nullptr);
  }
}

// Runs LoadNameDatabase on a thread of its own. False when it has not
// returned within `deadline`; `release` (when given) is then called to let
// it return. A load that has not returned within `deadline` after that
// fails the test and ends the test binary (see thread_deadline.h).
bool LoadEndsWithin(std::chrono::seconds deadline, const std::function<void()>& release) {
  std::packaged_task<void()> task(LoadNameDatabase);
  std::future<void> done = task.get_future();
  std::thread load(std::move(task));
  const bool ended = done.wait_for(deadline) == std::future_status::ready;
  if (!ended) {
    if (release) release();
    AwaitOrLeave(done, deadline, "the load never ends");
  }
  load.join();
  return ended;
}

// data/libsqlcipher.so is any other file than the engine the build placed:
// a copy altered anywhere (damage to its code shows only when that code
// runs, long after the library loaded), cut or grown, another library (one
// whose constructor never returns among them), or no plain file at all.
// Each one is the engine missing: the load says so, runs none of the file's
// code and neither crashes nor stops.
TEST_F(LoadTest, AnyFileButTheBuiltEngineIsTheEngineMissing) {
  const std::string engine = ReadFile(NAMESMITH_TEST_ENGINE);
  ASSERT_GT(engine.size(), 367894u);
  ASSERT_NE(static_cast<unsigned char>(engine[367894]), 188);
  struct Case {
    std::string what;
    std::function<void(const std::string& path)> plant;
    // Lets a load that waits on the planted file go on (a FIFO's writer).
    std::function<void(const std::string& path)> release;
  };
  auto write = [](std::string bytes) {
    return [bytes](const std::string& path) { std::ofstream(path, std::ios::binary) << bytes; };
  };
  auto altered = [&engine](size_t offset, unsigned char value) {
    std::string bytes = engine;
    bytes[offset] = static_cast<char>(value);
    return bytes;
  };
  std::vector<Case> cases = {
      // Opening a FIFO for reading would wait for a writer that never comes.
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
       [](const std::string& path) {
         const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
         if (writer >= 0) close(writer);
       }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, nullptr},
      {"a link to a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       nullptr},
      {"another library",
       [](const std::string& path) { std::filesystem::copy_file(NAMESMITH_TEST_MARKER_LIBRARY, path); }, nullptr},
      // Loaded, it would stop the load for ever.
      {"a library whose constructor never returns",
       [](const std::string& path) { std::filesystem::copy_file(NAMESMITH_TEST_STUCK_LIBRARY, path); }, nullptr},
      {"one byte appended", write(engine + '\0'), nullptr},
      {"the last byte cut", write(engine.substr(0, engine.size() - 1)), nullptr},
      {"code byte 367894 set to 188", write(altered(367894, 188)), nullptr},
  };
  // Seeded alterations past the first 4 KiB: single bytes, and runs of 2 to
  // 16 bytes.
  std::mt19937 seed(26);
  for (int i = 0; i < 24; ++i) {
    const size_t offset = 4096 + seed() % (engine.size() - 4096 - 16);
    const size_t length = i < 16 ? 1 : 2 + seed() % 15;
    std::string bytes = engine;
    for (size_t k = 0; k < length; ++k) bytes[offset + k] = static_cast<char>(bytes[offset + k] ^ (1 + seed() % 255));
    cases.push_back({std::to_string(length) + " bytes altered at " + std::to_string(offset), write(bytes), nullptr});
  }

  QTemporaryDir markers;
  const std::string marker = markers.path().toStdString() + "/marker";
  setenv("NAMESMITH_TEST_MARKER", marker.c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureProgramDir dir;
    ASSERT_TRUE(dir.WriteNameData());
    const std::string path = platform::NativePath(dir.DataPath("libsqlcipher.so"));
    c.plant(path);
    const size_t before = Boxes().size();
    EXPECT_TRUE(LoadEndsWithin(kHangDeadline, [&] {
      if (c.release) c.release(path);
    })) << "the load waits on the file";
    const std::vector<SeenBox> boxes = Boxes();
    EXPECT_EQ(boxes.size(), before + 1);
    if (boxes.size() > before) {
      EXPECT_EQ(boxes.back().request.text, "请先将数据库全部解压提取再运行！");
    }
    EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
    NameDatabase.CloseDatabase();  // a load that went through leaves the next case nothing
    EXPECT_FALSE(std::filesystem::exists(marker)) << "code of the file ran";
    std::filesystem::remove(marker);
  }
  unsetenv("NAMESMITH_TEST_MARKER");
}

// A program folder whose name is no UTF-8: its lossy name ("bad?? dir") is
// another folder, which anybody who can write its parent may have made.
// Nothing of the program is taken from there or written there.
TEST_F(LoadTest, LossyProgramFolderNameLeadsNowhere) {
  TemporaryFolder root;
  const std::string native = root.path().toStdString() + "/bad\xff\xfe dir";
  const std::string twin = platform::NativePath(platform::FromNativePath(native));
  ASSERT_NE(twin, native);
  std::filesystem::create_directories(native + "/data");
  std::filesystem::create_directories(twin + "/data");
  std::filesystem::copy_file(NAMESMITH_TEST_MARKER_LIBRARY, twin + "/data/libsqlcipher.so");
  std::filesystem::copy_file(NAMESMITH_TEST_MARKER_LIBRARY, twin + "/libsqlcipher.so");
  const std::string marker = root.path().toStdString() + "/marker";
  setenv("NAMESMITH_TEST_MARKER", marker.c_str(), 1);
  platform::SetNativeProgramDirectoryForTesting(native);

  LoadNameDatabase();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].request.text, "请先将数据库全部解压提取再运行！");
  EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
  SqliteDatabase engine_by_default;
  EXPECT_FALSE(engine_by_default.OpenDatabase("", "", false));
  EXPECT_FALSE(WritePageFile("temp.html", "<html></html>"));

  platform::SetProgramDirectoryForTesting("");
  unsetenv("NAMESMITH_TEST_MARKER");
  EXPECT_FALSE(std::filesystem::exists(marker)) << "a library of the lossy folder was loaded";
  // Nothing was written there, not even a temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(twin + "/data")) {
    EXPECT_EQ(entry.path().filename(), "libsqlcipher.so");
  }
}

// Queries of other threads interleave with the load: they find nothing, or
// the tables copied so far, whole, in the order of the copy.
TEST_F(LoadTest, QueriesDuringTheLoadSeeNothingOrWholeTablesCopiedSoFar) {
  FixtureProgramDir dir;
  ASSERT_TRUE(dir.InstallEngine());
  NameDataContent content;
  for (int i = 0; i < 20000; ++i)
    content.Add("MK_CNWord", {{"Id", 100 + i}, {"汉字", "字" + std::to_string(i)}, {"繁体", "x"}});
  for (int i = 0; i < 20000; ++i) content.Add("MK_百家姓", {{"Id", 100 + i}, {"姓", "姓" + std::to_string(i)}});
  ASSERT_TRUE(dir.WriteNameData(content));
  const int all_words = static_cast<int>(content.RowCount("MK_CNWord"));
  const int all_names = static_cast<int>(content.RowCount("MK_百家姓"));

  std::atomic<bool> done{false};
  std::thread load([&] {
    DatabaseThreadMain();
    done = true;
  });
  int inconsistent = 0;
  while (!done) {
    int names = RowCount("MK_百家姓");
    int words = RowCount("MK_CNWord");
    std::string traditional = LookUp("张", 4);
    if ((words != 0 && words != all_words) || (names != 0 && names != all_names)) ++inconsistent;
    if (names != 0 && words == 0) ++inconsistent;  // copied in order
    if (!traditional.empty() && traditional != "張") ++inconsistent;
  }
  load.join();
  EXPECT_EQ(inconsistent, 0);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(RowCount("MK_CNWord"), all_words);
  EXPECT_EQ(RowCount("MK_百家姓"), all_names);
  EXPECT_EQ(LookUp("字2999", 4), "x");
}

TEST(ScopedNameDatabase, LoadsTheFixtureAndClosesAtTheEnd) {
  {
    NameDataContent content;
    content.Add("MK_CNWord", {{"汉字", "王"}, {"简体笔画数", 4}});
    ScopedNameDatabase loaded(content);
    ASSERT_TRUE(loaded.Loaded());
    Statement stmt = NameDatabase.Query("select * from MK_CNWord where 汉字=?", {SqlValue::Text("王")});
    EXPECT_EQ(NameDatabase.ColumnInt(stmt, 5), 4);
    NameDatabase.Finalize(stmt);
  }
  EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
}
