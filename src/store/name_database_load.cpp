#include "store/name_database_load.h"

#include <cstdlib>

std::string NameDatabaseKey() {
  const char* setting = std::getenv("NAMESMITH_DB_KEY");
  return setting != nullptr && *setting != '\0' ? setting : "kvq274bjnt.:.";
}

void DatabaseThreadMain() { LoadNameDatabase(); }

void LoadNameDatabase() {}
