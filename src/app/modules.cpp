/*
 * Resets the shared globals and then every module's state: CreateGlobals and FreeGlobals run the
 * same two steps, so start-up and teardown leave the program in one known state, while
 * InitialiseModules only loads the skin module.
 */
#include "app/modules.h"

#include "engine/birth_chart.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/poem_char_boxes.h"
#include "engine/run_state.h"
#include "frame/globals.h"
#include "ui/lists/result_lists.h"
#include "ui/main_window/settings_file.h"
#include "ui/skins/skins.h"
#include "ui/main_window/startup_exit.h"

void ResetModules() {
  ResetMainWindowLifeState();
  ResetBirthChartState();
  ResetResultListMenu();
  ResetSettingsFileState();
  GenerationCharSettings.Reset();
  PoemCharBoxes.Clear();
  ResetRunState();
}

void InitialiseModules() { LoadSkinModule(); }

void CreateGlobals() {
  ResetGlobals();
  ResetModules();
}

// Teardown reuses the start-up reset sequence instead of a separate release path.
void FreeGlobals() {
  ResetGlobals();
  ResetModules();
}
