#include "platform/termination_signals.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Written by the signal handler, read by the notifier on the UI thread.
int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t requested = 0;
// When the first signal came (CLOCK_MONOTONIC, in milliseconds). Lock-free,
// so the handler may use it.
std::atomic<long long> requestedAt{0};
static_assert(std::atomic<long long>::is_always_lock_free);
// A further signal kept until the grace period has passed (0: none).
volatile sig_atomic_t keptSignal = 0;
// The grace period in milliseconds, set by RouteTerminationSignals.
long long graceMilliseconds = 0;

struct sigaction earlier[kSignalCount];
bool routed[kSignalCount] = {};
struct sigaction earlierAlarm;
bool alarmRouted = false;
QSocketNotifier* notifier = nullptr;
std::function<void()> request;

// The monotonic clock in milliseconds; safe inside a signal handler.
long long NowMilliseconds() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Ends the process the way `signal_number` does by default.
void EndBySignal(int signal_number) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal_number, &fallback, nullptr);
  raise(signal_number);  // delivered when the running handler returns
}

// The grace period is over and the process still runs: the exit is stuck.
void OnAlarm(int) {
  if (keptSignal != 0) EndBySignal(keptSignal);
}

void OnSignal(int signal_number) {
  const int saved_errno = errno;
  if (requested != 0) {
    // The program is already ending. Past the grace period it may be stuck
    // in that: end it now. Before, keep the signal until the period is over.
    const long long left = requestedAt.load() + graceMilliseconds - NowMilliseconds();
    if (left <= 0) {
      EndBySignal(signal_number);
    } else if (keptSignal == 0) {
      keptSignal = signal_number;
      alarm(static_cast<unsigned>((left + 999) / 1000));
    }
    errno = saved_errno;
    return;
  }
  requested = 1;
  requestedAt = NowMilliseconds();
  const char byte = static_cast<char>(signal_number);
  if (write(pipeEnds[1], &byte, 1) < 0) {
    // A full pipe already holds a request.
  }
  errno = saved_errno;
}

void OnPipeReadable() {
  char bytes[16];
  while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  if (request) request();
}

// The handling of `signal_number`, with the termination signals blocked
// while it runs.
struct sigaction HandlerFor(void (*routine)(int)) {
  struct sigaction handler {};
  handler.sa_handler = routine;
  sigemptyset(&handler.sa_mask);
  for (int other : kSignals) sigaddset(&handler.sa_mask, other);
  sigaddset(&handler.sa_mask, SIGALRM);
  handler.sa_flags = SA_RESTART;
  return handler;
}

}  // namespace

void RouteTerminationSignals(std::function<void()> on_request, std::chrono::milliseconds grace) {
  request = std::move(on_request);
  requested = 0;
  keptSignal = 0;
  graceMilliseconds = grace.count();
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  if (notifier == nullptr) {
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { OnPipeReadable(); });
  }
  if (!alarmRouted) {
    const struct sigaction handler = HandlerFor(OnAlarm);
    alarmRouted = sigaction(SIGALRM, &handler, &earlierAlarm) == 0;
  }
  for (int i = 0; i < kSignalCount; ++i) {
    if (routed[i]) continue;
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;
    const struct sigaction handler = HandlerFor(OnSignal);
    routed[i] = sigaction(kSignals[i], &handler, &earlier[i]) == 0;
  }
}

void StopRoutingTerminationSignals() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (routed[i]) sigaction(kSignals[i], &earlier[i], nullptr);
    routed[i] = false;
  }
  if (alarmRouted) {
    alarm(0);
    sigaction(SIGALRM, &earlierAlarm, nullptr);
    alarmRouted = false;
  }
  keptSignal = 0;
  request = nullptr;
  requested = 0;
}

}  // namespace platform
