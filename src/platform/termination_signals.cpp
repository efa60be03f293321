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
// When the first signal came (CLOCK_MONOTONIC, in milliseconds; 0: none has
// come). Handlers on several threads may run at once: the one whose
// compare-exchange sets it is the first, every other one reads its time.
// Lock-free, so the handlers may use it.
std::atomic<long long> requestedAt{0};
static_assert(std::atomic<long long>::is_always_lock_free);
// A further signal kept until the grace period has passed (0: none); the
// first one kept stays.
std::atomic<int> keptSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
// The grace period in milliseconds, set by RouteTerminationSignals.
long long graceMilliseconds = 0;

struct sigaction earlier[kSignalCount];
bool routed[kSignalCount] = {};
struct sigaction earlierAlarm;
bool alarmRouted = false;
QSocketNotifier* notifier = nullptr;
std::function<void()> request;

// The monotonic clock in milliseconds, never 0; safe inside a signal
// handler.
long long NowMilliseconds() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long milliseconds = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  return milliseconds > 0 ? milliseconds : 1;
}

// How long the grace period still runs, in milliseconds; 0 or less once it
// is over.
long long GraceLeft() { return requestedAt.load() + graceMilliseconds - NowMilliseconds(); }

// Ends the process the way `signal_number` does by default.
void EndBySignal(int signal_number) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal_number, &fallback, nullptr);
  raise(signal_number);  // delivered when the running handler returns
}

// Arms the alarm to come once `left` milliseconds have passed (whole seconds,
// rounded up).
void AlarmAfter(long long left) { alarm(static_cast<unsigned>((left + 999) / 1000)); }

// The alarm of a kept signal, or a SIGALRM from elsewhere. Only once the
// grace period is over does the kept signal end the (stuck) process; before
// that the alarm is armed again for what is left.
void OnAlarm(int) {
  const int saved_errno = errno;
  const int kept = keptSignal.load();
  if (kept != 0) {
    const long long left = GraceLeft();
    if (left <= 0) {
      EndBySignal(kept);
    } else {
      AlarmAfter(left);
    }
  }
  errno = saved_errno;
}

void OnSignal(int signal_number) {
  const int saved_errno = errno;
  long long first = 0;
  if (requestedAt.compare_exchange_strong(first, NowMilliseconds())) {
    const char byte = static_cast<char>(signal_number);
    if (write(pipeEnds[1], &byte, 1) < 0) {
      // A full pipe already holds a request.
    }
    errno = saved_errno;
    return;
  }
  // The program is already ending. Past the grace period it may be stuck in
  // that: end it now. Before, keep the signal until the period is over.
  const long long left = GraceLeft();
  int none = 0;
  if (left <= 0) {
    EndBySignal(signal_number);
  } else if (keptSignal.compare_exchange_strong(none, signal_number)) {
    AlarmAfter(left);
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
  requestedAt = 0;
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
  requestedAt = 0;
}

}  // namespace platform
