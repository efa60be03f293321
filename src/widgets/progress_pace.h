// How often the program shows progress: a text that changes per candidate or
// per row is shown at most once per kProgressIntervalMs, since showing each
// value keeps the UI thread busy repainting for nothing anyone can read.
#pragma once

#include <QElapsedTimer>

namespace widgets {

inline constexpr qint64 kProgressIntervalMs = 50;

// For a loop on the UI thread that shows its progress and lets events in as
// it goes: Due() is true on its first call and then again only once
// kProgressIntervalMs have passed since it was last true.
class ProgressPace {
 public:
  bool Due() {
    if (last_.isValid() && last_.elapsed() < kProgressIntervalMs) return false;
    last_.start();
    return true;
  }

 private:
  QElapsedTimer last_;
};

}  // namespace widgets
