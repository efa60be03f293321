#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <csignal>
#include <unistd.h>

#include "platform/termination_signals.h"
#include "support/deadline.h"

namespace {

// Processes events until `done` holds or the hang deadline passes.
template <typename Done>
void ProcessEventsUntil(Done done) {
  QDeadlineTimer deadline(kHangDeadline);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { platform::StopRoutingTerminationSignals(); }
};

TEST_P(TerminationSignalsTest, FirstSignalRunsTheRequestOnTheEventLoop) {
  int requests = 0;
  platform::RouteTerminationSignals([&] { ++requests; });
  ASSERT_EQ(raise(GetParam()), 0);  // the process lives on
  EXPECT_EQ(requests, 0);           // nothing runs inside the signal handler
  ProcessEventsUntil([&] { return requests > 0; });
  EXPECT_EQ(requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "TERM" : info.param == SIGHUP ? "HUP" : "INT");
                         });

// A further signal within the grace period waits for the exit to run its
// course; past the period, or once it is over, it ends the process.
TEST(TerminationSignalsDeathTest, FurtherSignalEndsTheProcessOnlyAfterTheGracePeriod) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit ends by itself within the period: the further signal cuts nothing.
  EXPECT_EXIT(
      {
        platform::RouteTerminationSignals([] {}, std::chrono::seconds(60));
        raise(SIGTERM);
        raise(SIGHUP);
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(7), "");
  // The exit is stuck: the kept signal ends it once the period is over.
  EXPECT_EXIT(
      {
        platform::RouteTerminationSignals([] {}, std::chrono::milliseconds(300));
        raise(SIGTERM);
        raise(SIGINT);
        for (;;) pause();
      },
      ::testing::KilledBySignal(SIGINT), "");
  // Past the period a further signal ends the process at once.
  EXPECT_EXIT(
      {
        platform::RouteTerminationSignals([] {}, std::chrono::milliseconds(0));
        raise(SIGTERM);
        raise(SIGINT);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

TEST(TerminationSignalsIgnoredTest, AnIgnoredSignalStaysIgnored) {
  // Started with nohup, the program keeps running when its terminal goes.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &previous);
  int requests = 0;
  platform::RouteTerminationSignals([&] { ++requests; });
  raise(SIGHUP);
  QCoreApplication::processEvents();
  platform::StopRoutingTerminationSignals();
  EXPECT_EQ(requests, 0);
  struct sigaction now {};
  sigaction(SIGHUP, &previous, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
