// The check that keeps a damaged engine library away from the dynamic
// loader: copies of the real engine, cut or altered one way each.
#include <gtest/gtest.h>

#include <elf.h>

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/library.h"
#include "platform/shared_object_file.h"

namespace {

// Returns every byte of the file in order; a file that cannot be opened gives an empty string,
// which then fails the size assertion of the test.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the field's bytes in host byte order over the bytes at `offset`; the caller keeps offset
// plus the field's size inside `bytes`.
template <typename Field>
void Put(std::string& bytes, uint64_t offset, Field value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
}

// Copies through memcpy, so `offset` need not be aligned for `Record`; the same bounds rule as for
// Put holds.
template <typename Record>
Record Get(const std::string& bytes, uint64_t offset) {
  Record record;
  std::memcpy(&record, &bytes[offset], sizeof record);
  return record;
}

// The file offset of the engine's first PT_LOAD program header.
uint64_t FirstLoadHeader(const std::string& engine) {
  // Reads offset 0 as a 64-bit ELF header in host byte order, which holds for the unaltered
  // engine.
  const auto header = Get<Elf64_Ehdr>(engine, 0);
  for (uint64_t i = 0; i < header.e_phnum; ++i) {
    // Program headers lie back to back: with e_phoff 64 and 56-byte Elf64_Phdr records, entry 2
    // starts at 64 + 2 * 56 = 176.
    const uint64_t at = header.e_phoff + i * sizeof(Elf64_Phdr);
    if (Get<Elf64_Phdr>(engine, at).p_type == PT_LOAD) return at;
  }
  // Offset 0 is taken by the ELF header itself, so 0 can stand for "no PT_LOAD found", which the
  // test's assertion refuses.
  return 0;
}

TEST(SharedObjectFile, OnlyACompleteLibraryForThisMachineIsLoaded) {
  const std::string engine = ReadFile(NAMESMITH_TEST_ENGINE);
  // Above 64 KiB, the 4096-byte cut and the half cut are both strictly shorter than the engine, so
  // each is a real truncation.
  ASSERT_GT(engine.size(), 65536u);
  const uint64_t load = FirstLoadHeader(engine);
  ASSERT_NE(load, 0u);
  const struct {
    const char* what;
    std::string bytes;
    // A capture-free lambda turns into this function pointer; it gets the offset of the first
    // PT_LOAD header so it can reach a segment's fields.
    void (*damage)(std::string&, uint64_t load);
    bool complete;
  } cases[] = {
      {"the engine", engine, nullptr, true},
      {"cut inside its ELF header", engine.substr(0, 40), nullptr, false},
      {"cut after its headers", engine.substr(0, 4096), nullptr, false},
      {"cut in half", engine.substr(0, engine.size() / 2), nullptr, false},
      {"without its last byte", engine.substr(0, engine.size() - 1), nullptr, false},
      {"empty", "", nullptr, false},
      {"text", "not a library\n", nullptr, false},
      {"32-bit", engine, [](std::string& b, uint64_t) { b[EI_CLASS] = ELFCLASS32; }, false},
      {"other byte order", engine, [](std::string& b, uint64_t) { b[EI_DATA] = ELFDATA2MSB; }, false},
      {"other machine", engine,
       [](std::string& b, uint64_t) { Put<uint16_t>(b, offsetof(Elf64_Ehdr, e_machine), EM_AARCH64); }, false},
      {"an executable", engine,
       [](std::string& b, uint64_t) { Put<uint16_t>(b, offsetof(Elf64_Ehdr, e_type), ET_EXEC); }, false},
      {"program headers beyond the end", engine,
       [](std::string& b, uint64_t) { Put<uint64_t>(b, offsetof(Elf64_Ehdr, e_phoff), b.size() - 8); }, false},
      {"segment beyond the end", engine,
       [](std::string& b, uint64_t at) { Put<uint64_t>(b, at + offsetof(Elf64_Phdr, p_offset), ~uint64_t{0} - 4); },
       false},
      {"section headers beyond the end", engine,
       [](std::string& b, uint64_t) { Put<uint16_t>(b, offsetof(Elf64_Ehdr, e_shnum), 0xFFFE); }, false},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int n = 0;
  for (const auto& c : cases) {
    // A copy, because the case table is const and each damage writes into the bytes.
    std::string bytes = c.bytes;
    if (c.damage != nullptr) c.damage(bytes, load);
    // One file per case, lib1.so, lib2.so and so on, so each load sees only the bytes of its own
    // case.
    const std::string path = dir.path().toStdString() + "/lib" + std::to_string(++n) + ".so";
    // The temporary stream is flushed and closed at the end of this statement, before the check
    // opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(platform::IsCompleteSharedObject(path), c.complete) << c.what;
    platform::LibraryHandle library = platform::LoadLibraryAt(path);
    // The real loader must agree with the check: a complete library yields a handle, every damaged
    // one yields null.
    EXPECT_EQ(library != nullptr, c.complete) << c.what;
    // Called for every case, the refused ones with a null handle included.
    platform::FreeLibraryHandle(library);
  }
  // A path with no file and a folder both count as incomplete.
  EXPECT_FALSE(platform::IsCompleteSharedObject(dir.path().toStdString() + "/missing.so"));
  EXPECT_FALSE(platform::IsCompleteSharedObject(dir.path().toStdString()));
}

}  // namespace
