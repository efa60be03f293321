/*
 * Defines the program-wide globals and returns them to their empty or zero state.
 */
#include "frame/globals.h"

InMemoryDll SkinModule;
std::string configFilePath;
std::atomic<int32_t> generationPaused{0};
std::atomic<int32_t> generationStopRequested{0};
std::string rememberedSurname;
int32_t skinCycleCounter = 0;

void ResetGlobals() {
  SkinModule = InMemoryDll();
  configFilePath.clear();
  // shrink_to_fit also gives back the string's buffer, not only its length.
  configFilePath.shrink_to_fit();
  generationPaused = 0;
  generationStopRequested = 0;
  rememberedSurname.clear();
  rememberedSurname.shrink_to_fit();
  skinCycleCounter = 0;
}
