// The skin kit as the program holds it: the kit's library image and its
// skins, generated at build time (tools/skinkit) and held as constant data,
// and the names through which the program and the kit meet.
//
// Addresses of this data are handed to the kit as 32-bit values; the program
// is linked without PIE so that they lie below 4 GiB.
#pragma once

#include <cstdint>

// The kit's PE32 library image, mapped with InMemoryDll at start.
extern const uint8_t SkinLibraryImage[];
extern const uint32_t SkinLibraryImageSize;

// One whole skin file, passed to the kit in place.
struct SkinBlock {
  const uint8_t* data;
  uint32_t size;
};

// The random-skin command's table: position p (1 to kSkinTableSize) at index
// p - 1. 77 distinct skins: positions 8 and 67 hold one block, as do 51 and 56.
constexpr int kSkinTableSize = 79;
extern const SkinBlock SkinTable[kSkinTableSize];

// The positions of the skins that the skin menu names.
constexpr int kSkinChinaRed = 8;  // also at 67
constexpr int kSkinGuard = 29;
constexpr int kSkinLotusPond = 38;
constexpr int kSkinPure = 39;
constexpr int kSkinSeaside = 41;
constexpr int kSkinGreen = 43;
constexpr int kSkinPurple = 44;
constexpr int kSkinTimeTravel = 57;
constexpr int kSkinSkyBlue = 58;
constexpr int kSkinSummer = 59;

// The kit's exported skin routine, and the host routine it imports: a
// library name and a function name that only the program's import resolver
// answers. The host routine applies a style sheet (ASCII, `length` bytes) to
// the whole application and returns non-zero on success.
inline constexpr char kSkinAttachExport[] = "SkinH_AttachRes";
inline constexpr char kSkinHostLibrary[] = "namesmith";
inline constexpr char kSkinHostSetStyleSheet[] = "SkinHost_SetStyleSheet";
