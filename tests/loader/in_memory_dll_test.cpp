// InMemoryDll on small images built by the test: layout, relocations,
// imports, the entry point, exports, and damaged images that must be refused
// without touching memory outside them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "loader/image_memory.h"
#include "loader/in_memory_dll.h"
#include "loader/test_image.h"

namespace {

using ReturnRoutine = uint32_t (*)();

uint32_t Call(uint32_t address) { return reinterpret_cast<ReturnRoutine>(static_cast<uintptr_t>(address))(); }
uint32_t ReadAt(uint32_t address) {
  uint32_t value;
  std::memcpy(&value, reinterpret_cast<const void*>(static_cast<uintptr_t>(address)), 4);
  return value;
}

// The host side of the images' imports.
std::vector<uint32_t> entryReasons;
int32_t entryResult = 1;
int32_t RecordEntry(uint32_t, uint32_t reason, uint32_t) {
  entryReasons.push_back(reason);
  return entryResult;
}
int32_t OrdinalTarget() { return 17; }

struct ResolverCall {
  std::string library, function;
  uint32_t user_data;
};
std::vector<ResolverCall> resolverCalls;
uintptr_t TestResolver(const char* library, const char* function, uint32_t user_data) {
  resolverCalls.push_back({library, function, user_data});
  if (std::string(function) == "RecordEntry") return reinterpret_cast<uintptr_t>(&RecordEntry);
  if (std::string(function) == "17") return reinterpret_cast<uintptr_t>(&OrdinalTarget);
  if (std::string(function) == "High") return uintptr_t{1} << 33;
  return 0;
}

// Places of the images below, by RVA.
constexpr uint32_t kCode = 0x1000, kData = 0x1100, kRelocations = 0x1200, kImports = 0x1300, kNames = 0x1400,
                   kSlots = 0x1500, kExports = 0x1600, kExportNames = 0x1700;

// A DLL whose entry point tail-calls the host's RecordEntry through its
// import slot, so each attach and detach is seen by the test.
TestImage RecordingDll() {
  TestImage image;
  image.BodyBytes(kCode, code::JumpThroughSlot(kCode, kSlots));
  image.SetEntry(kCode);
  image.AddImports(kImports, kNames, "host.so", kSlots, {image.HintName(kNames + 0x40, "RecordEntry")});
  return image;
}

class InMemoryDllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    entryReasons.clear();
    entryResult = 1;
    resolverCalls.clear();
    reservations_ = loader::LiveImageReservations();
  }
  void TearDown() override {
    for (InMemoryDll* dll : {&dll_, &other_}) EXPECT_TRUE(dll->Unload());
    EXPECT_EQ(loader::LiveImageReservations(), reservations_);
  }
  bool Load(InMemoryDll& dll, const TestImage& image, uint32_t user_data = 0) {
    return dll.LoadFromMemory(image.Bytes().data(), image.Bytes().size(), &TestResolver, user_data);
  }

  InMemoryDll dll_, other_;
  size_t reservations_ = 0;
};

TEST_F(InMemoryDllTest, RelocatesAbsoluteAddressesAtAndAwayFromThePreferredBase) {
  TestImage image(false);
  image.BodyBytes(kCode, code::ReturnConstant(TestImage::kPreferredBase + kData));
  image.Body32(kRelocations, 0x1000);      // page
  image.Body32(kRelocations + 4, 8 + 2 * 4);  // block size: four entries
  image.Body16(kRelocations + 8, 0x3000 | 1);   // HIGHLOW at kCode + 1
  image.Body16(kRelocations + 10, 0xA000 | 0x100);  // a 64-bit entry: not ours, skipped
  image.Body16(kRelocations + 12, 0);        // padding
  image.Body16(kRelocations + 14, 0);
  image.SetDirectory(5, kRelocations, 16);   // ends with the zero block behind it
  image.Body32(kData, 0xA1B2C3D4);

  ASSERT_TRUE(Load(dll_, image));
  EXPECT_EQ(dll_.ModuleBase(), TestImage::kPreferredBase);
  ASSERT_TRUE(Load(other_, image));  // the preferred range is taken now
  ASSERT_NE(dll_.ModuleBase(), other_.ModuleBase());
  for (InMemoryDll* dll : {&dll_, &other_}) {
    const uint32_t base = dll->ModuleBase();
    EXPECT_EQ(Call(base + kCode), base + kData);
    EXPECT_EQ(ReadAt(Call(base + kCode)), 0xA1B2C3D4u);
    EXPECT_EQ(ReadAt(base + kData), 0xA1B2C3D4u);  // the 64-bit entry (aimed at kData) changed nothing
  }
}

TEST_F(InMemoryDllTest, LaysOutSectionsByTheLargerOfImageSizeAndSectionEnds) {
  TestImage image(false);
  image.SetSectionCount(3);
  image.SetSection(0, 0x1000, 0x10, TestImage::kBodyFile, 0x800);  // raw larger than virtual
  image.SetSection(1, 0x3000, 0x2000, TestImage::kBodyFile, 0);    // no raw data: stays zero
  image.SetSection(2, 0, 0x100, TestImage::kBodyFile, 0x100);      // address 0: not copied
  image.Put32(TestImage::kNt + 80, 0x1000);                        // SizeOfImage smaller than the sections
  image.Body32(0x17FC, 0x11223344);
  ASSERT_TRUE(Load(dll_, image));
  const uint32_t base = dll_.ModuleBase();
  EXPECT_EQ(loader::ImageMemorySize(base), 0x5000u);
  EXPECT_EQ(ReadAt(base + 0x17FC), 0x11223344u);
  EXPECT_EQ(ReadAt(base + 0x4FFC), 0u);
  EXPECT_EQ(ReadAt(base), 0x5A4Du);  // headers copied, not overwritten by the section at address 0
  EXPECT_EQ(dll_.EntryPoint(), base);              // an entry of 0 gives the base
}

TEST_F(InMemoryDllTest, BindsImportsByNameAndOrdinalThroughTheResolver) {
  TestImage image = RecordingDll();
  image.AddImports(kImports, kNames, "host.so", kSlots,
                   {image.HintName(kNames + 0x40, "RecordEntry"), 0x80000000u | 17});
  ASSERT_TRUE(Load(dll_, image, 0x5EED));
  ASSERT_EQ(resolverCalls.size(), 2u);
  EXPECT_EQ(resolverCalls[0].library, "host.so");
  EXPECT_EQ(resolverCalls[0].function, "RecordEntry");
  EXPECT_EQ(resolverCalls[1].function, "17");
  EXPECT_EQ(resolverCalls[1].user_data, 0x5EEDu);
  const uint32_t base = dll_.ModuleBase();
  EXPECT_EQ(ReadAt(base + kSlots), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&RecordEntry)));
  EXPECT_EQ(ReadAt(base + kSlots + 4), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&OrdinalTarget)));
}

TEST_F(InMemoryDllTest, AnImportNobodyResolvesFailsTheLoadAndFreesTheImage) {
  for (const char* function : {"NoSuchFunction", "High"}) {  // "High" lies above 4 GiB: no slot can hold it
    TestImage image;
    image.AddImports(kImports, kNames, "libc.so.6", kSlots, {image.HintName(kNames + 0x40, function)});
    EXPECT_FALSE(Load(dll_, image)) << function;
    EXPECT_EQ(dll_.ModuleBase(), 0u);
    EXPECT_EQ(loader::LiveImageReservations(), reservations_);
  }
  // The ordinal of a system library: shared objects export no ordinals.
  TestImage image;
  image.AddImports(kImports, kNames, "libc.so.6", kSlots, {0x80000000u | 18});
  EXPECT_FALSE(Load(dll_, image));
}

TEST_F(InMemoryDllTest, EntryPointSeesAttachAndDetachInOrder) {
  const TestImage image = RecordingDll();
  ASSERT_TRUE(Load(dll_, image));
  EXPECT_EQ(dll_.EntryPoint(), dll_.ModuleBase() + kCode);
  ASSERT_TRUE(Load(dll_, image));  // the old image is detached before the new one attaches
  EXPECT_EQ(entryReasons, (std::vector<uint32_t>{1, 0, 1}));
  EXPECT_TRUE(dll_.Unload());
  EXPECT_TRUE(dll_.Unload());  // nothing held: still true
  EXPECT_EQ(entryReasons, (std::vector<uint32_t>{1, 0, 1, 0}));

  entryReasons.clear();
  entryResult = 0;  // a refusing entry point is detached again and the load fails
  EXPECT_FALSE(Load(dll_, image));
  EXPECT_EQ(entryReasons, (std::vector<uint32_t>{1, 0}));
  EXPECT_EQ(loader::LiveImageReservations(), reservations_);
}

TEST_F(InMemoryDllTest, ImageWithoutDllBitIsMappedWithoutEntryCall) {
  TestImage image = RecordingDll();
  image.Put16(TestImage::kNt + 22, 0x0002);
  ASSERT_TRUE(Load(dll_, image));
  EXPECT_TRUE(entryReasons.empty());
  EXPECT_TRUE(dll_.Unload());
  EXPECT_TRUE(entryReasons.empty());
}

TEST_F(InMemoryDllTest, FindsExportsByNameAndCanonicalOrdinal) {
  TestImage image;
  // Functions (ordinal base 5): 5 -> 0x1010, 6 -> none, 7 -> 0x1030. "Twice"
  // first names the empty entry, so its second listing answers.
  image.AddExports(kExports, 5, {0x1010, 0, 0x1030},
                   {{"Alpha", 0}, {"Twice", 1}, {"Twice", 2}, {"Beyond", 3}}, kExportNames);
  ASSERT_TRUE(Load(dll_, image));
  const uint32_t base = dll_.ModuleBase();
  struct Case {
    const char* name;
    uint32_t rva;  // 0: not found
  } cases[] = {
      {"Alpha", 0x1010}, {"Twice", 0x1030}, {"alpha", 0}, {"Beyond", 0}, {"Missing", 0}, {"", 0},
      {"5", 0x1010},     {"6", 0},          {"7", 0x1030}, {"8", 0},      {"4", 0},       {"05", 0},
      {"+5", 0},         {"-3", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(dll_.GetExport(c.name), c.rva == 0 ? 0 : base + c.rva) << c.name;

  InMemoryDll empty;
  EXPECT_EQ(empty.GetExport("Alpha"), 0u);
  EXPECT_EQ(empty.EntryPoint(), 0u);
  InMemoryDll copy = dll_;  // shares the image; destroying it leaves the image mapped
  EXPECT_EQ(copy.GetExport("Alpha"), base + 0x1010);
}

TEST_F(InMemoryDllTest, UnloadKeepsAnImageWhoseSignatureIsGone) {
  ASSERT_TRUE(Load(dll_, TestImage(false)));
  uint8_t* mz = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(dll_.ModuleBase()));
  mz[0] = 'X';
  EXPECT_FALSE(dll_.Unload());
  EXPECT_NE(dll_.ModuleBase(), 0u);
  EXPECT_EQ(dll_.GetExport("1"), 0u);
  mz[0] = 'M';
}

// The detach call follows what the load found in the image bytes, not the
// mapped headers, which a section laid over them has changed: a section at
// RVA kNt brings a copy of the NT headers and section table with one change.
TEST_F(InMemoryDllTest, UnloadDetachesWhatTheLoadAttached) {
  struct Case {
    const char* what;
    bool dll;
    void (*change)(TestImage&);
    std::vector<uint32_t> reasons;
  } cases[] = {
      {"the DLL bit appears on a plain image", false,
       [](TestImage& i) { i.Put16(TestImage::kNt + 22, 0x2002); }, {}},
      {"the entry point of a DLL vanishes", true, [](TestImage& i) { i.SetEntry(0); }, {1, 0}},
  };
  for (const Case& c : cases) {
    TestImage image = RecordingDll();
    if (!c.dll) image.Put16(TestImage::kNt + 22, 0x0002);
    constexpr uint32_t kHeaderCopy = 0x1800;
    constexpr uint32_t kLength = 248 + 2 * 40;
    image.SetSectionCount(2);
    image.SetSection(1, TestImage::kNt, kLength, TestImage::kBodyFile + (kHeaderCopy - TestImage::kBodyRva), kLength);
    TestImage changed = image;
    c.change(changed);
    image.BodyBytes(kHeaderCopy, std::vector<uint8_t>(changed.Bytes().begin() + TestImage::kNt,
                                                      changed.Bytes().begin() + TestImage::kNt + kLength));
    entryReasons.clear();
    ASSERT_TRUE(Load(dll_, image)) << c.what;
    EXPECT_TRUE(dll_.Unload()) << c.what;
    EXPECT_EQ(entryReasons, c.reasons) << c.what;
  }
}

// The names are read inside the export directory's extent (as far as the
// image goes), and a name count that the name tables cannot hold inside the
// image is refused.
TEST_F(InMemoryDllTest, ExportNameWalkStaysInsideTheExportTable) {
  struct Case {
    const char* what;
    void (*damage)(TestImage&);
    bool found;
  } cases[] = {
      {"whole directory", [](TestImage&) {}, true},
      {"directory size past the image", [](TestImage& i) { i.SetDirectory(0, kExports, 0xFFFFF000u); }, true},
      {"names past the directory's size", [](TestImage& i) { i.SetDirectory(0, kExports, 40 + 4 + 4 + 2); }, false},
      {"more names than the tables hold", [](TestImage& i) { i.Body32(kExports + 24, 0x7FFFFFFF); }, false},
  };
  for (const Case& c : cases) {
    TestImage image;
    image.AddExports(kExports, 1, {0x1010}, {{"Alpha", 0}}, kExportNames);
    c.damage(image);
    ASSERT_TRUE(Load(dll_, image)) << c.what;
    EXPECT_EQ(dll_.GetExport("Alpha"), c.found ? dll_.ModuleBase() + 0x1010 : 0u) << c.what;
    EXPECT_EQ(dll_.GetExport("1"), dll_.ModuleBase() + 0x1010) << c.what;  // ordinals need no names
  }
}

// Each case damages one thing; the load must fail, reserve nothing and not
// crash. Several of them would send a loader that trusts its tables out of
// the image or into an endless walk.
TEST_F(InMemoryDllTest, RefusesDamagedImages) {
  struct Case {
    const char* what;
    void (*damage)(TestImage&);
  } cases[] = {
      {"63 bytes", [](TestImage& i) { i.MutableBytes().resize(63); }},
      {"header offset beyond the bytes", [](TestImage& i) { i.MutableBytes().resize(64); }},
      {"negative header offset", [](TestImage& i) { i.Put32(0x3C, 0x80000000u); }},
      {"no MZ", [](TestImage& i) { i.Put16(0, 0x5A4E); }},
      {"no PE", [](TestImage& i) { i.Put32(TestImage::kNt, 0x4551); }},
      {"not executable", [](TestImage& i) { i.Put16(TestImage::kNt + 22, 0x2000); }},
      {"section table beyond the bytes", [](TestImage& i) { i.SetSectionCount(200); }},
      {"section alignment 0", [](TestImage& i) { i.Put32(TestImage::kNt + 56, 0); }},
      {"raw data beyond the bytes", [](TestImage& i) { i.MutableBytes().resize(TestImage::kBodyFile + 0x800); }},
      {"image too large", [](TestImage& i) { i.Put32(TestImage::kNt + 80, 0xFFFFF000u); }},
      {"entry point beyond the image", [](TestImage& i) { i.SetEntry(0x7FFFFFF0); }},
      {"relocation block of size 0",
       [](TestImage& i) {
         i.Body32(kRelocations, 0x1000);
         i.SetDirectory(5, kRelocations, 8);
       }},
      {"relocation block beyond the image",
       [](TestImage& i) {
         i.Body32(kRelocations, 0x1000);
         i.Body32(kRelocations + 4, 0x10000);
         i.SetDirectory(5, kRelocations, 8);
       }},
      {"relocation target beyond the image",
       [](TestImage& i) {
         i.Body32(kRelocations, 0x7FFFF000);
         i.Body32(kRelocations + 4, 10);
         i.Body16(kRelocations + 8, 0x3FFF);
         i.SetDirectory(5, kRelocations, 10);
       }},
      {"relocation walk without an end block",
       [](TestImage& i) {
         for (uint32_t at = kRelocations; at < 0x2000; at += 8) {
           i.Body32(at, 0x1000);
           i.Body32(at + 4, 8);
         }
         i.SetDirectory(5, kRelocations, 8);
       }},
      {"relocation directory beyond the image", [](TestImage& i) { i.SetDirectory(5, 0x90000000u, 8); }},
      {"import descriptors beyond the image", [](TestImage& i) { i.SetDirectory(1, 0x1FF0, 40); }},
      {"import table beyond the image",
       [](TestImage& i) { i.AddImports(kImports, kNames, "host.so", 0x1FFC, {i.HintName(kNames + 0x40, "RecordEntry")}); }},
      {"import name beyond the image",
       [](TestImage& i) { i.AddImports(kImports, kNames, "host.so", kSlots, {0x7FFFFFF0}); }},
      {"library name without its end",
       [](TestImage& i) {
         i.AddImports(kImports, 0x1FFC, "", kSlots, {i.HintName(kNames + 0x40, "RecordEntry")});
         i.Body32(0x1FFC, 0x41414141);
       }},
  };
  for (const Case& c : cases) {
    TestImage image = RecordingDll();
    c.damage(image);
    EXPECT_FALSE(Load(dll_, image)) << c.what;
    EXPECT_EQ(dll_.ModuleBase(), 0u) << c.what;
    EXPECT_EQ(loader::LiveImageReservations(), reservations_) << c.what;
  }
  EXPECT_TRUE(entryReasons.empty());
  EXPECT_FALSE(dll_.LoadFromMemory(nullptr, 0));
}

TEST_F(InMemoryDllTest, ExportLookupStaysInsideADamagedDirectory) {
  TestImage image;
  image.AddExports(kExports, 1, {0x1010}, {{"Alpha", 0}}, kExportNames);
  image.Body32(kExports + 28, 0x7FFFFF00);  // functions beyond the image
  image.Body32(kExports + 36, 0x1FFF);      // ordinals half beyond
  ASSERT_TRUE(Load(dll_, image));
  EXPECT_EQ(dll_.GetExport("Alpha"), 0u);
  EXPECT_EQ(dll_.GetExport("1"), 0u);
  image.SetDirectory(0, 0x1FE0, 40);  // the directory itself runs out of the image
  ASSERT_TRUE(Load(other_, image));
  EXPECT_EQ(other_.GetExport("Alpha"), 0u);
}

}  // namespace
