// Loading a library only when it holds the expected bytes: the real engine
// loads; every other file is refused without running any of its code and
// without waiting on it.
#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/verified_library.h"
#include "support/thread_deadline.h"
#include "test_files.h"

namespace {

// Overwrites sizeof(Field) bytes at `offset` in host byte order; `offset` plus that size must lie
// inside `bytes`.
template <typename Field>
void PutField(std::string& bytes, uint64_t offset, Field value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
}

// The file offset of the first PT_LOAD program header of `library`.
uint64_t FirstLoadHeader(const std::string& library) {
  // Reads the first bytes as a 64-bit ELF header; SetUp has already made sure the engine is far
  // longer than that.
  Elf64_Ehdr header;
  std::memcpy(&header, library.data(), sizeof header);
  for (uint64_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    // Entries follow each other: with e_phoff 64, entry 3 starts at 64 + 3 * 56 = 232.
    const uint64_t at = header.e_phoff + i * sizeof segment;
    std::memcpy(&segment, library.data() + at, sizeof segment);
    if (segment.p_type == PT_LOAD) return at;
  }
  // Offset 0 holds the ELF header, so it means that no PT_LOAD header was found.
  return 0;
}

class VerifiedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // A missing engine reads as empty and fails the size assertion below.
    engine_ = Slurp(NAMESMITH_TEST_ENGINE);
    ASSERT_GT(engine_.size(), 65536u);
    // SHA-256 of the exact engine bytes, written as hex through toHex; together with the size it
    // forms the digest that every load checks against.
    sha256_ = QCryptographicHash::hash(QByteArrayView(engine_.data(), static_cast<qsizetype>(engine_.size())),
                                       QCryptographicHash::Sha256)
                  .toHex()
                  .toStdString();
    // digest_ keeps the pointer from c_str(), so sha256_ must stay unchanged and alive as long as
    // digest_ is used; both are fixture members.
    digest_ = {engine_.size(), sha256_.c_str()};
  }

  std::string PathOf(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

  // The engine's sqlite3_libversion through `library`, "" without it.
  static std::string Version(platform::LibraryHandle library) {
    // Looks up an exported function and calls it; a non-empty string shows that code from the
    // loaded library runs.
    auto version = reinterpret_cast<const char* (*)()>(platform::FindEntryPoint(library, "sqlite3_libversion"));
    return version != nullptr ? version() : "";
  }

  QTemporaryDir dir_;
  std::string engine_;
  std::string sha256_;
  platform::FileDigest digest_{};
};

TEST_F(VerifiedLibraryTest, TheExpectedBytesLoadThroughAnyPath) {
  Put(PathOf("engine.so"), engine_);
  // A link to the same file, so the load is tested both by the real name and through the link.
  std::filesystem::create_symlink(PathOf("engine.so"), PathOf("link.so"));
  for (const char* name : {"engine.so", "link.so"}) {
    platform::LibraryHandle library = platform::LoadVerifiedLibrary(PathOf(name), digest_);
    ASSERT_NE(library, nullptr) << name;
    EXPECT_FALSE(Version(library).empty()) << name;
    // Loaded twice, it is one library, as two loads of one file are.
    platform::LibraryHandle again = platform::LoadVerifiedLibrary(PathOf(name), digest_);
    EXPECT_EQ(again, library) << name;
    // Each of the two loads is freed once.
    platform::FreeLibraryHandle(again);
    platform::FreeLibraryHandle(library);
  }
}

// The loaded code is the bytes that were checked, not the file: cutting the
// file afterwards (which would take the pages from under a mapping of the
// file itself) changes nothing in the library.
TEST_F(VerifiedLibraryTest, TheLoadedLibraryIsTheCheckedBytesNotTheFile) {
  Put(PathOf("engine.so"), engine_);
  platform::LibraryHandle library = platform::LoadVerifiedLibrary(PathOf("engine.so"), digest_);
  ASSERT_NE(library, nullptr);
  // The file is cut to zero bytes while the library stays loaded, so any code still read from the
  // file would no longer be there.
  ASSERT_EQ(truncate(PathOf("engine.so").c_str(), 0), 0);
  auto open_db = reinterpret_cast<int (*)(const char*, void**, int, const char*)>(
      platform::FindEntryPoint(library, "sqlite3_open_v2"));
  auto exec_sql = reinterpret_cast<int (*)(void*, const char*, void*, void*, char**)>(
      platform::FindEntryPoint(library, "sqlite3_exec"));
  auto close_db = reinterpret_cast<int (*)(void*)>(platform::FindEntryPoint(library, "sqlite3_close"));
  ASSERT_TRUE(open_db != nullptr && exec_sql != nullptr && close_db != nullptr);
  void* db = nullptr;
  // An in-memory database, so this touches no file; 0 is success.
  ASSERT_EQ(open_db(":memory:", &db, 2, nullptr), 0);
  // Creating, filling and reading a table runs a good part of the library's code after the
  // truncation.
  EXPECT_EQ(exec_sql(db, "create table t (a); insert into t values (1); select * from t", nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(close_db(db), 0);
  platform::FreeLibraryHandle(library);
}

TEST_F(VerifiedLibraryTest, EveryOtherFileIsRefusedWithoutWaitingOnIt) {
  // The header offset is needed by the case that moves a segment's file offset.
  const uint64_t load = FirstLoadHeader(engine_);
  ASSERT_NE(load, 0u);
  // The code-byte case writes at index 367894, so the engine must be longer than that.
  ASSERT_GT(engine_.size(), 367894u);
  // Plants the engine with `damage` done to it.
  auto damaged = [this](std::function<void(std::string&)> damage) {
    // Captures `damage` by value, because the plant runs later, after `damaged` has returned; each
    // plant damages a fresh copy of engine_.
    return [this, damage](const std::string& path) {
      std::string bytes = engine_;
      damage(bytes);
      Put(path, bytes);
    };
  };
  const struct {
    const char* what;
    std::function<void(const std::string& path)> plant;
  } cases[] = {
      {"missing", [](const std::string&) {}},
      {"empty", [](const std::string& path) { Put(path, ""); }},
      {"text", [](const std::string& path) { Put(path, "not a library\n"); }},
      {"another library", [](const std::string& path) { Put(path, Slurp(NAMESMITH_TEST_MARKER_LIBRARY)); }},
      // Loaded, it would stop the load for ever.
      {"a library whose constructor never returns",
       [](const std::string& path) { Put(path, Slurp(NAMESMITH_TEST_STUCK_LIBRARY)); }},
      {"cut inside its ELF header", [this](const std::string& path) { Put(path, engine_.substr(0, 40)); }},
      {"cut after its headers", [this](const std::string& path) { Put(path, engine_.substr(0, 4096)); }},
      {"cut in half", [this](const std::string& path) { Put(path, engine_.substr(0, engine_.size() / 2)); }},
      {"without its last byte", [this](const std::string& path) { Put(path, engine_.substr(0, engine_.size() - 1)); }},
      {"one byte longer", [this](const std::string& path) { Put(path, engine_ + '\n'); }},
      {"32-bit", damaged([](std::string& b) { b[EI_CLASS] = ELFCLASS32; })},
      {"other machine",
       damaged([](std::string& b) { PutField<uint16_t>(b, offsetof(Elf64_Ehdr, e_machine), EM_AARCH64); })},
      {"segment beyond the end",
       damaged([load](std::string& b) {
         // Four below the top of the 64-bit range: adding the segment's size to this offset wraps
         // past zero, and the check must still refuse it.
         PutField<uint64_t>(b, load + offsetof(Elf64_Phdr, p_offset), ~uint64_t{0} - 4);
       })},
      // Bytes that the dynamic loader would load without a word.
      {"a code byte altered", damaged([](std::string& b) { b[367894] = static_cast<char>(188); })},
      {"the last byte altered", damaged([](std::string& b) { b.back() ^= 1; })},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
      {"a dangling link", [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh name per case, so no case finds a file or a loaded library left by another.
    const std::string path = PathOf("lib" + std::to_string(++n) + ".so");
    c.plant(path);
    std::future<platform::LibraryHandle> loaded =
        std::async(std::launch::async, [&] { return platform::LoadVerifiedLibrary(path, digest_); });
    if (loaded.wait_for(kHangDeadline) != std::future_status::ready) {
      ADD_FAILURE() << "the load waits on the file";
      // Let an open that waits for a writer go on.
      const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
      // Gives the stuck load one more deadline and leaves the test if it still does not end.
      AwaitOrLeave(loaded, kHangDeadline, "the load never ends");
    }
    platform::LibraryHandle library = loaded.get();
    // Every planted file, however it differs, must be refused.
    EXPECT_EQ(library, nullptr);
    // Also called with the null handle of a refused load.
    platform::FreeLibraryHandle(library);
  }
}

TEST_F(VerifiedLibraryTest, TheEngineUnderAnotherDigestIsRefused) {
  Put(PathOf("engine.so"), engine_);
  std::string other = sha256_;
  // The first hex digit is changed to a different one ('0' becomes '1', anything else becomes
  // '0'), so this hash never matches the real one.
  other[0] = other[0] == '0' ? '1' : '0';
  EXPECT_EQ(platform::LoadVerifiedLibrary(PathOf("engine.so"), {engine_.size(), other.c_str()}), nullptr);
  // The right hash with the wrong size is refused too: both parts of the digest must match.
  EXPECT_EQ(platform::LoadVerifiedLibrary(PathOf("engine.so"), {engine_.size() + 1, sha256_.c_str()}), nullptr);
  // An empty path is refused.
  EXPECT_EQ(platform::LoadVerifiedLibrary("", digest_), nullptr);
}

}  // namespace
