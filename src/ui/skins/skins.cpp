/*
 * Maps the kit's image into SkinModule and applies skins by calling its exported routine with
 * 32-bit arguments. The start-up skin and each menu command pass a table position, which
 * SkinAtPosition turns into a block.
 */
#include "ui/skins/skins.h"

#include "frame/globals.h"
#include "ui/skins/skin_host.h"

namespace {

// The kit's routine, called natively with its six arguments as 32-bit values.
using SkinAttachRoutine = int32_t (*)(uint32_t data, uint32_t size, uint32_t password, int32_t adjustment1,
                                      int32_t adjustment2, int32_t adjustment3);

void ApplySkinAt(int position) { ApplySkin(SkinAtPosition(position)); }

}  // namespace

void LoadSkinModule() { SkinModule.LoadFromMemory(SkinLibraryImage, SkinLibraryImageSize, &SkinHostImports); }

// Positions are 1-based: kSkinSummer, which is 59, reads SkinTable[58].
const SkinBlock& SkinAtPosition(int position) { return SkinTable[position - 1]; }

int32_t ApplySkin(const SkinBlock& skin, const std::string& password, int32_t adjustment1, int32_t adjustment2,
                  int32_t adjustment3) {
  const uint32_t address = SkinModule.GetExport(kSkinAttachExport);
  if (address == 0) return 0;
  const uintptr_t data = reinterpret_cast<uintptr_t>(skin.data);
  // An empty password is passed as a null address, not as the address of an empty string.
  const uintptr_t password_address = password.empty() ? 0 : reinterpret_cast<uintptr_t>(password.c_str());
  // The kit takes addresses as 32-bit values, so if either address lies above 4 GiB the function
  // returns 0 before anything is called.
  if (data > UINT32_MAX || password_address > UINT32_MAX) return 0;
  // The export's 32-bit address is widened through uintptr_t before it becomes the function
  // pointer.
  auto routine = reinterpret_cast<SkinAttachRoutine>(static_cast<uintptr_t>(address));
  return routine(static_cast<uint32_t>(data), skin.size, static_cast<uint32_t>(password_address), adjustment1,
                 adjustment2, adjustment3);
}

void ApplyStartupSkin() { ApplySkinAt(kSkinSummer); }

void OnSkinPurpleSelected() { ApplySkinAt(kSkinPurple); }
void OnSkinSkyBlueSelected() { ApplySkinAt(kSkinSkyBlue); }
void OnSkinLotusPondSelected() { ApplySkinAt(kSkinLotusPond); }
void OnSkinGuardSelected() { ApplySkinAt(kSkinGuard); }
void OnSkinSeasideSelected() { ApplySkinAt(kSkinSeaside); }
void OnSkinChinaRedSelected() { ApplySkinAt(kSkinChinaRed); }
void OnSkinTimeTravelSelected() { ApplySkinAt(kSkinTimeTravel); }
void OnSkinSummerSelected() { ApplySkinAt(kSkinSummer); }
void OnSkinPureSelected() { ApplySkinAt(kSkinPure); }
void OnSkinGreenSelected() { ApplySkinAt(kSkinGreen); }

// Steps through the whole table once, in order; past its end the command
// changes nothing, though the counter keeps counting.
void OnRandomSkinSelected() {
  // For example, a counter of 79 applies position 79 and becomes 80, and nothing is applied after
  // that; a counter of 0 or below also applies nothing but is still raised.
  if (skinCycleCounter >= 1 && skinCycleCounter <= kSkinTableSize) ApplySkinAt(skinCycleCounter);
  ++skinCycleCounter;
}
