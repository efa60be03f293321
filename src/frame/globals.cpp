#include "frame/globals.h"

#include <vector>

SqliteDatabase NameDatabase;
InMemoryDll SkinModule;
std::string configFilePath;
std::atomic<int32_t> generationPaused{0};
std::atomic<int32_t> generationStopRequested{0};
std::string rememberedSurname;
int32_t skinCycleCounter = 0;

namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

void ResetOwnGlobals() {
  SkinModule = InMemoryDll();
  configFilePath.clear();
  configFilePath.shrink_to_fit();
  generationPaused = 0;
  generationStopRequested = 0;
  rememberedSurname.clear();
  rememberedSurname.shrink_to_fit();
  skinCycleCounter = 0;
}

}  // namespace

bool RegisterGlobalReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void CreateGlobals() {
  ResetOwnGlobals();
  for (auto& reset : Resets()) reset();
}

void FreeGlobals() {
  ResetOwnGlobals();
  for (auto& reset : Resets()) reset();
}
