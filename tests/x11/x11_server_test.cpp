// The tests' own X server: one that does not report its display is ended
// and another one started.
#include <errno.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temporary_folder.h"
#include "x11_server.h"

namespace {

TEST(X11ServerTest, ServerThatReportsNoDisplayIsEndedAndAnotherOneStarted) {
  const X11Server* shared = TestX11Server();
  if (shared == nullptr || shared->Absent()) GTEST_SKIP() << "Xvfb is not installed";
  // Started first, it lets go of the pipe it should report its display on
  // and hangs; started again, it is the real Xvfb.
  TemporaryFolder folder;
  ASSERT_TRUE(folder.isValid());
  const std::string dir = folder.path().toStdString();
  const std::string fake = dir + "/Xvfb";
  std::ofstream(fake) << "#!/bin/sh\n"
                         "if [ ! -e '" << dir << "/hung' ]; then\n"
                         "  echo $$ > '" << dir << "/hung'\n"
                         "  eval \"exec $2>&-\"\n"
                         "  exec sleep 100000\n"
                         "fi\n"
                         "exec Xvfb \"$@\"\n";
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);

  X11Server server(fake);
  EXPECT_TRUE(server.Running()) << server.Failure();
  pid_t hung = 0;
  std::ifstream(dir + "/hung") >> hung;
  ASSERT_GT(hung, 0);
  EXPECT_TRUE(kill(hung, 0) != 0 && errno == ESRCH) << "the server that reported nothing still runs";
}

}  // namespace
