// Requests from outside to end the program: SIGTERM (kill, the end of the
// desktop session), SIGHUP (the terminal went away) and SIGINT (Ctrl+C).
#pragma once

#include <functional>

namespace platform {

// From now on the first of these signals runs `on_request` on the UI thread,
// from its event loop (the handler itself only writes to a pipe that a socket
// notifier watches); a second one ends the process at once, the way the
// signal does by default. A signal that the process was started ignoring
// (nohup) stays ignored. Call on the UI thread once a QCoreApplication exists;
// a later call replaces `on_request`.
void RouteTerminationSignals(std::function<void()> on_request);

// Gives the signals the handling they had before RouteTerminationSignals and
// forgets its request. For tests.
void StopRoutingTerminationSignals();

}  // namespace platform
