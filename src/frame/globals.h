// The program-wide objects and variables that live from ProgramEntry to
// ProgramExit. Modules that own further run state (the generation engine, the
// birth chart, the windows) keep it in their own files; their resets are
// listed in app/modules.h, so CreateGlobals and FreeGlobals reach all of it.
// The name database connection is declared by store/name_database.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "loader/in_memory_dll.h"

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
// numbers). Run by CreateGlobals and FreeGlobals (app/modules.h).
void ResetGlobals();
