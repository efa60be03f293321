#include <gtest/gtest.h>

#include "frame/globals.h"

namespace {

// A module's own global, reset through RegisterGlobalReset as the modules do.
std::string module_text;
const bool module_registered = RegisterGlobalReset([] { module_text.clear(); });

}  // namespace

TEST(Globals, CreateGlobalsLeavesEveryGlobalEmpty) {
  ASSERT_TRUE(module_registered);
  configFilePath = "/x/config.dat";
  generationPaused = 1;
  generationStopRequested = 1;
  rememberedSurname = "张";
  skinCycleCounter = 3;
  module_text = "left over";

  CreateGlobals();
  EXPECT_EQ(configFilePath, "");
  EXPECT_EQ(generationPaused.load(), 0);
  EXPECT_EQ(generationStopRequested.load(), 0);
  EXPECT_EQ(rememberedSurname, "");
  EXPECT_EQ(skinCycleCounter, 0);
  EXPECT_EQ(module_text, "");
  EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
  EXPECT_EQ(NameDatabase.Query("select 1"), nullptr);
}

TEST(Globals, FreeGlobalsLeavesAnOpenNameDatabaseAlone) {
  ASSERT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  EngineConnection connection = NameDatabase.GetHandle();
  rememberedSurname = "李";
  FreeGlobals();
  EXPECT_EQ(rememberedSurname, "");
  EXPECT_EQ(NameDatabase.GetHandle(), connection);
  Statement stmt = NameDatabase.Query("select 1");
  EXPECT_EQ(NameDatabase.ColumnInt(stmt, 0), 1);
  NameDatabase.Finalize(stmt);
  EXPECT_TRUE(NameDatabase.CloseDatabase());
}
