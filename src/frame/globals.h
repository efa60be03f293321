// The program-wide objects and variables that live from ProgramEntry to
// ProgramExit. Modules that own further run state (the generation engine, the
// birth chart, the windows) keep it in their own files; their resets are
// listed in app/modules.h, so CreateGlobals and FreeGlobals reach all of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "loader/in_memory_dll.h"
#include "store/sqlite_database.h"

// The one connection to the in-memory name database. A static object that
// starts with no connection and no engine; only the database load opens it
// and only the main window's teardown closes it, so CreateGlobals and
// FreeGlobals leave it as it is (destroying it would not close it either).
extern SqliteDatabase NameDatabase;

// The skin kit's library image, mapped by its module initialiser before the
// first window exists. CreateGlobals and FreeGlobals empty the object without
// unmapping: a mapped kit stays until the process ends.
extern InMemoryDll SkinModule;

// The settings file path (program directory + "/config.dat"), set at start-up.
extern std::string configFilePath;

// 1 while a generation run is paused / once its stop has been requested.
extern std::atomic<int32_t> generationPaused;
extern std::atomic<int32_t> generationStopRequested;

// The family name remembered at the last 开始起名 click.
extern std::string rememberedSurname;

// Counts the random-skin command's turns.
extern int32_t skinCycleCounter;

// Puts every global of this header into its initial state ("" texts, 0
// numbers), then runs every module's reset (ResetModules). Called once by ProgramEntry
// before any window exists (and by tests).
void CreateGlobals();

// Releases every global text and array and runs every module's reset. Does
// not close NameDatabase's connection (the main window's teardown did).
void FreeGlobals();
