#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "platform/termination_signals.h"
#include "support/deadline.h"
#include "support/thread_deadline.h"

namespace {

// Processes events until `done` holds or the hang deadline passes.
template <typename Done>
void ProcessEventsUntil(Done done) {
  QDeadlineTimer deadline(kHangDeadline);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// In a death test's child whose exit is stuck: waits for a signal to end the
// process, and fails (leaving at once, with exit code 1) when none has by the
// hang deadline. The death test shows what the child wrote to standard error.
[[noreturn]] void AwaitTheEnd() {
  std::this_thread::sleep_until(std::chrono::steady_clock::now() + kHangDeadline);
  std::fputs("no kept signal ended the process by the hang deadline\n", stderr);
  FailAndLeave("no kept signal ended the process");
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
        AwaitTheEnd();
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

// The kept signal ends the process only once the grace period has passed,
// whatever wakes its alarm before that.
TEST(TerminationSignalsDeathTest, EarlyAlarmEndsNothingBeforeTheGracePeriod) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A SIGALRM from outside while the exit runs: the exit goes on.
  EXPECT_EXIT(
      {
        platform::RouteTerminationSignals([] {}, std::chrono::seconds(60));
        raise(SIGTERM);
        raise(SIGHUP);
        raise(SIGALRM);
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(7), "");
  // The alarm comes early (another alarm took its place): the kept signal
  // still ends a stuck exit once the period is over.
  EXPECT_EXIT(
      {
        platform::RouteTerminationSignals([] {}, std::chrono::milliseconds(1500));
        raise(SIGTERM);
        raise(SIGINT);
        alarm(1);
        AwaitTheEnd();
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
