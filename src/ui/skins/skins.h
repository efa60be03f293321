// Skins: the look of every window comes from the skin kit, a library image
// mapped from the program's own data at start (SkinModule), which restyles
// the whole application, windows created later included, from one skin.
#pragma once

#include <cstdint>
#include <string>

#include "ui/skins/skin_kit.h"

// Module initialiser, run before the start window exists: maps the kit's
// image into SkinModule, binding its import to our host routine. A failure is
// silent: SkinModule then holds no image and skins change nothing.
void LoadSkinModule();

// Hands `skin` to the kit's SkinH_AttachRes (looked up anew on each call)
// with the password (empty: a null address) and the three adjustments, and
// returns the kit's result. 0, calling nothing, when the kit or its export is
// missing, or when an argument's address does not fit the kit's 32-bit
// arguments.
int32_t ApplySkin(const SkinBlock& skin, const std::string& password = "", int32_t adjustment1 = 0,
                  int32_t adjustment2 = 0, int32_t adjustment3 = 0);

// The block at table position `position` (1 to kSkinTableSize).
const SkinBlock& SkinAtPosition(int position);

// Applies the start-up skin (夏天, empty password, no adjustments).
void ApplyStartupSkin();

// The skin menu: each named skin, and the random skin that takes the next
// position of the table in turn (skinCycleCounter).
void OnSkinPurpleSelected();
void OnSkinSkyBlueSelected();
void OnSkinLotusPondSelected();
void OnSkinGuardSelected();
void OnSkinSeasideSelected();
void OnSkinChinaRedSelected();
void OnSkinTimeTravelSelected();
void OnSkinSummerSelected();
void OnSkinPureSelected();
void OnSkinGreenSelected();
void OnRandomSkinSelected();
