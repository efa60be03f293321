// The program's HTTP client: one GET of a web address, waited for on the
// calling (UI) thread while its events go on being processed, so the windows
// stay responsive and nothing hangs: a request that gets no full answer in
// time is given up.
#pragma once

#include <QByteArray>
#include <QUrl>

namespace platform {

// How long a request may take, answer included.
inline constexpr int kHttpTimeoutMs = 90000;

// The body of the answer to a GET of `address` (http or https; redirects
// that stay as safe are followed). Empty when the request fails (refused,
// no such host, an error status) or no full answer came within
// `timeout_ms`. UI thread only; the calling thread's events are processed
// while it waits, so a handler that calls it may be re-entered meanwhile.
QByteArray HttpGet(const QUrl& address, int timeout_ms = kHttpTimeoutMs);

}  // namespace platform
