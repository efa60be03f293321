#include "store/name_database_load.h"

#include <cstdlib>

#include "platform/message_box.h"
#include "platform/program_dir.h"
#include "platform/setting.h"
#include "store/database_key.h"
#include "store/name_database.h"
#include "store/name_database_schema.h"
#include "store/name_database_state.h"

namespace {

// The load's boxes carry no title of their own: the platform's default title
// shows, with a stop icon and one OK button.
void ShowLoadFailure(const std::string& text) {
  platform::MessageBoxRequest box;
  box.text = text;
  box.title = "信息：";
  box.flags = platform::kMbOk | platform::kMbIconStop;
  platform::ShowMessageBox(box);
}

}  // namespace

std::string NameDatabaseKey() {
  return platform::SettingOr("NAMESMITH_DB_KEY", kDefaultDatabaseKey);
}

void DatabaseThreadMain() { LoadNameDatabase(); }

void LoadNameDatabase() {
  const NameDatabaseLoadScope loading;
  const std::vector<NameTable>& tables = NameDatabaseTables();
  const std::string key = NameDatabaseKey();
  // Both "" when the program folder cannot be used: the engine is then missing.
  const std::string engine = platform::ProgramFilePath("data/libsqlcipher.so");
  const std::string data_file = platform::ProgramFilePath("data/namedata.db");

  if (engine.empty() || !NameDatabase.OpenDatabase("", key, false, engine)) {
    ShowLoadFailure("请先将数据库全部解压提取再运行！");
    return;
  }

  for (const NameTable& table : tables) {
    std::string error;
    if (!NameDatabase.CreateTable(table.name, table.columns, &error)) {
      NameDatabase.CloseDatabase();
      ShowLoadFailure(error);
      return;
    }
  }

  // The engine does not give an attached file the key of an in-memory main
  // database, so the attach names the same key itself.
  if (!NameDatabase.AttachDatabase(data_file, "new_db", nullptr, key)) {
    ShowLoadFailure("将磁盘数据库附加到内存数据库失败！");
    NameDatabase.CloseDatabase();
    return;
  }

  NameDatabase.BeginTransaction();
  for (const NameTable& table : tables) {
    std::string error;
    if (!NameDatabase.Execute("insert into " + table.name + " select * from new_db." + table.name, &error)) {
      NameDatabase.RollbackTransaction();
      NameDatabase.CloseDatabase();
      ShowLoadFailure(error);
      return;
    }
  }
  NameDatabase.CommitTransaction();
  NameDatabase.DetachDatabase("new_db");

  for (const NameIndex& index : NameDatabaseIndexes())
    NameDatabase.Execute("CREATE INDEX " + index.name + " on " + index.table + "(" + index.column + " ASC)");
}
