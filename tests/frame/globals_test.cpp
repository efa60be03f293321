/*
 * Checks that CreateGlobals resets every shared global to empty, including ones owned by module
 * files and the name database's connection, while FreeGlobals clears the globals but keeps an
 * already open name database working until the test closes it itself.
 */
#include <gtest/gtest.h>

#include "app/modules.h"
#include "engine/generation/poem_char_boxes.h"
#include "engine/run_state.h"
#include "frame/globals.h"
#include "store/name_database.h"

TEST(Globals, CreateGlobalsLeavesEveryGlobalEmpty) {
  configFilePath = "/x/config.dat";
  generationPaused = 1;
  generationStopRequested = 1;
  rememberedSurname = "张";
  skinCycleCounter = 3;
  // Globals that modules own in their own files.
  CharacterPool = {"张", "李"};
  // Module-owned state is set too, so the reset is shown to reach beyond frame's own globals.
  PoemCharBoxes.Replace({{"PoemWindow", "编辑框_诗字"}});

  CreateGlobals();
  EXPECT_EQ(configFilePath, "");
  EXPECT_EQ(generationPaused.load(), 0);
  EXPECT_EQ(generationStopRequested.load(), 0);
  EXPECT_EQ(rememberedSurname, "");
  EXPECT_EQ(skinCycleCounter, 0);
  EXPECT_TRUE(CharacterPool.empty());
  EXPECT_TRUE(PoemCharBoxes.Snapshot().empty());
  EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
  EXPECT_EQ(NameDatabase.Query("select 1"), nullptr);
}

TEST(Globals, FreeGlobalsLeavesAnOpenNameDatabaseAlone) {
  ASSERT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  EngineConnection connection = NameDatabase.GetHandle();
  rememberedSurname = "李";
  // The connection must survive this call: the same handle and a working query are checked after
  // it.
  FreeGlobals();
  EXPECT_EQ(rememberedSurname, "");
  EXPECT_EQ(NameDatabase.GetHandle(), connection);
  Statement stmt = NameDatabase.Query("select 1");
  EXPECT_EQ(NameDatabase.ColumnInt(stmt, 0), 1);
  // The statement is finalized before closing, so none stays open at the close.
  NameDatabase.Finalize(stmt);
  EXPECT_TRUE(NameDatabase.CloseDatabase());
}
