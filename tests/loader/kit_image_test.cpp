// The skin kit's own library image, as the program holds it, through the
// loader: it maps with our host routine bound, exports its routine, and a cut
// copy of it is refused.
#include <gtest/gtest.h>

#include <vector>

#include "loader/image_memory.h"
#include "loader/in_memory_dll.h"
#include "ui/skins/skin_host.h"
#include "ui/skins/skin_kit.h"

namespace {

TEST(KitImageTest, MapsAndExportsTheSkinRoutine) {
  const size_t reservations = loader::LiveImageReservations();
  InMemoryDll kit;
  ASSERT_TRUE(kit.LoadFromMemory(SkinLibraryImage, SkinLibraryImageSize, &SkinHostImports));
  const uint32_t base = kit.ModuleBase();
  const uint32_t routine = kit.GetExport(kSkinAttachExport);
  EXPECT_GT(routine, base);
  EXPECT_LT(routine, base + loader::ImageMemorySize(base));
  EXPECT_EQ(kit.GetExport("1"), routine);  // its only ordinal
  EXPECT_EQ(kit.GetExport("2"), 0u);
  EXPECT_EQ(kit.GetExport("SkinH_DetachRes"), 0u);
  EXPECT_EQ(kit.GetExport("skinh_attachres"), 0u);
  EXPECT_NE(kit.EntryPoint(), base);
  EXPECT_TRUE(kit.Unload());
  EXPECT_EQ(kit.GetExport(kSkinAttachExport), 0u);
  EXPECT_EQ(loader::LiveImageReservations(), reservations);
}

TEST(KitImageTest, NeedsTheHostRoutine) {
  InMemoryDll kit;  // without our resolver the system has no such library
  EXPECT_FALSE(kit.LoadFromMemory(SkinLibraryImage, SkinLibraryImageSize));
  EXPECT_EQ(kit.ModuleBase(), 0u);
}

TEST(KitImageTest, RefusesTheImageCutShort) {
  const size_t reservations = loader::LiveImageReservations();
  for (uint32_t length : {63u, 200u, 600u, SkinLibraryImageSize / 2, SkinLibraryImageSize - 1}) {
    const std::vector<uint8_t> cut(SkinLibraryImage, SkinLibraryImage + length);
    InMemoryDll kit;
    EXPECT_FALSE(kit.LoadFromMemory(cut.data(), cut.size(), &SkinHostImports)) << length;
    EXPECT_EQ(loader::LiveImageReservations(), reservations) << length;
  }
}

}  // namespace
