#include "platform/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Written by the signal handler, read by the notifier on the UI thread.
int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t requested = 0;

struct sigaction earlier[kSignalCount];
bool routed[kSignalCount] = {};
QSocketNotifier* notifier = nullptr;
std::function<void()> request;

void OnSignal(int signal_number) {
  if (requested != 0) {
    // The program is already ending and may be stuck in it: end it now.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal_number, &fallback, nullptr);
    raise(signal_number);  // delivered when this handler returns
    return;
  }
  requested = 1;
  const int saved_errno = errno;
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

}  // namespace

void RouteTerminationSignals(std::function<void()> on_request) {
  request = std::move(on_request);
  requested = 0;
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  if (notifier == nullptr) {
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { OnPipeReadable(); });
  }
  for (int i = 0; i < kSignalCount; ++i) {
    if (routed[i]) continue;
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = OnSignal;
    sigemptyset(&handler.sa_mask);
    for (int other : kSignals) sigaddset(&handler.sa_mask, other);
    handler.sa_flags = SA_RESTART;
    routed[i] = sigaction(kSignals[i], &handler, &earlier[i]) == 0;
  }
}

void StopRoutingTerminationSignals() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (routed[i]) sigaction(kSignals[i], &earlier[i], nullptr);
    routed[i] = false;
  }
  request = nullptr;
  requested = 0;
}

}  // namespace platform
