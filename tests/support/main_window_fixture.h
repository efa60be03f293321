// A started main window in a temporary program directory (config.dat and the
// instance lock live there), with every message box recorded. A derived
// fixture may name the program directory inside the temporary folder. Its data folder
// holds the engine and a small name database (the fixture's default rows), so
// the start-up's database load succeeds without a box; a test may write other
// content with WriteNameData before it starts the window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/modules.h"
#include "controls/main_window_controls.h"
#include "app/start_window.h"
#include "platform/forms.h"
#include "platform/native_path.h"
#include "platform/process_exit.h"
#include "platform/program_dir.h"
#include "widgets/control_lookup.h"
#include "widgets/report_list_view.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "frame/globals.h"
#include "store/name_database.h"
#include "support/fixture_db.h"
#include "support/message_recorder.h"
#include "support/temporary_folder.h"
#include "ui/main_window/startup_exit.h"

class MainWindowTest : public ::testing::Test {
 protected:
  // `folder` (a name of the file system, UTF-8) is the program directory
  // inside the temporary folder; "" makes it the folder itself.
  explicit MainWindowTest(std::string folder = "") : folder_(std::move(folder)) {}

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    program_dir_ = dir_.path().toStdString() + (folder_.empty() ? "" : "/" + folder_);
    setenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit().constData(), 1);
    setenv("NAMESMITH_SITE_URL", "http://127.0.0.1:9", 1);  // refused at once, nothing leaves the machine
    platform::SetProgramDirectoryForTesting(platform::FromNativePath(program_dir_));
    std::filesystem::create_directories(DataPath(""));
    std::filesystem::copy_file(NAMESMITH_TEST_ENGINE, DataPath("libsqlcipher.so"));
    ASSERT_TRUE(WriteNameData(NameDataContent()));
    // Where the program would end the process at once (an exit that stopped
    // waiting for a database load still running, as on a busy machine), the
    // test goes on instead of ending unseen.
    platform::SetEndProcessHookForTesting([](int) {});
    CreateGlobals();
  }

  void TearDown() override {
    databaseLoadThread.WaitProcessingEvents();
    NameDatabase.CloseDatabase();
    // Deleting one window may delete the windows it owns: hold them weakly.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->parentWidget() == nullptr && qobject_cast<QMenu*>(window) == nullptr) windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows) delete window.data();
    platform::ReleaseInstanceLock(platform::NativeProgramDirectory());
    platform::StopRoutingTerminationSignals();
    platform::SetEndProcessHookForTesting(nullptr);
    platform::SetProgramDirectoryForTesting("");
    FreeGlobals();
  }

  // Paths of the file system.
  std::string DataPath(const std::string& file) const { return program_dir_ + "/data/" + file; }
  bool WriteNameData(const NameDataContent& content) {
    return WriteNameDataFile(platform::FromNativePath(DataPath("namedata.db")), content);
  }
  // A name database whose load never ends: the engine runs a query that
  // never returns (the file's last table is a view that counts for ever);
  // its other tables are copied within moments.
  bool WriteNameDataWhoseLoadNeverEnds() {
    NameDataContent content;
    content.omit_tables = {"MK_百家姓"};
    if (!WriteNameData(content)) return false;
    SqliteDatabase file;
    if (!file.OpenDatabase(platform::FromNativePath(DataPath("namedata.db")), content.key, false,
                           NAMESMITH_TEST_ENGINE)) {
      return false;
    }
    const bool created = file.Execute("create view MK_百家姓 as with recursive forever(i) as "
                                      "(select 1 union all select i + 1 from forever) "
                                      "select i, '', '', '', '' from forever where i < 0");
    file.CloseDatabase();
    return created;
  }

  std::string ConfigPath() const { return program_dir_ + "/config.dat"; }
  void WriteConfig(const std::string& gbk) { std::ofstream(ConfigPath(), std::ios::binary) << gbk; }
  std::string ReadConfig() const {
    std::ifstream in(ConfigPath(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  static std::string Main() { return main_controls::kMainWindow; }
  static std::string Candidates() { return "CandidateNamesWindow"; }
  static std::string CandidateList() { return "超级列表框_记录列表"; }
  static QWidget* Window(const char* name) { return widgets::FindWindowByName(QString::fromLatin1(name)); }

  TemporaryFolder dir_;
  std::string folder_;
  std::string program_dir_;
  MessageRecorder recorder_;
};
