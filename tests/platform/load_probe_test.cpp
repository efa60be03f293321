// The child-process load probe: it answers for the library alone, whatever
// the other threads of the asking process are doing at that moment.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/load_probe.h"

namespace {

// Another thread keeps loading and unloading a library, so the loader's lock
// is often held when the probe starts its child: a child that is a plain
// copy of this process would wait for that lock for ever and be taken for a
// damaged library.
TEST(LoadProbe, AnswersWhileAnotherThreadLoadsLibraries) {
  std::atomic<bool> done{false};
  std::thread loader([&] {
    while (!done) {
      void* library = dlopen(NAMESMITH_TEST_ENGINE, RTLD_NOW | RTLD_LOCAL);
      if (library != nullptr) dlclose(library);
    }
  });
  int loaded = 0;
  for (int probe = 0; probe < 20; ++probe) loaded += platform::LoadsInChildProcess(NAMESMITH_TEST_ENGINE) ? 1 : 0;
  done = true;
  loader.join();
  EXPECT_EQ(loaded, 20);
  EXPECT_FALSE(platform::LoadsInChildProcess("/nonexistent/libnothing.so"));
}

}  // namespace
