// Requests from outside to end the program: SIGTERM (kill, the end of the
// desktop session), SIGHUP (the terminal went away) and SIGINT (Ctrl+C).
#pragma once

#include <chrono>
#include <functional>

namespace platform {

// How long the exit may take after the first signal before a further signal
// ends the process by force. The end of a login session sends SIGTERM and at
// once SIGHUP; a user may press Ctrl+C twice: an exit running its normal
// course must not be cut short by that.
constexpr std::chrono::seconds kExitGracePeriod(30);

// From now on the first of these signals runs `on_request` on the UI thread,
// from its event loop (the handler itself only writes to a pipe that a socket
// notifier watches). Of signals taken at the same moment on several threads
// exactly one is the first. A further one ends the process the way the
// signal does by default, but not before `grace` has passed since the first:
// one that comes earlier is kept until then (SIGALRM), and the process ends
// then unless it has ended by itself; a SIGALRM from elsewhere ends nothing
// before that. A signal that the process was started ignoring (nohup) stays
// ignored. Call on the UI thread once a QCoreApplication exists; a later call
// replaces `on_request` and `grace`.
void RouteTerminationSignals(std::function<void()> on_request,
                             std::chrono::milliseconds grace = kExitGracePeriod);

// Gives the signals (and SIGALRM) the handling they had before
// RouteTerminationSignals, cancels a kept signal and forgets its request.
// For tests.
void StopRoutingTerminationSignals();

}  // namespace platform
