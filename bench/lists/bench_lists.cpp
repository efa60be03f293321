// Appends a million eight-column rows to a report list from a worker thread
// (through the control-access layer, as a generation run does) while the UI
// thread processes events, then sorts them by item data, selects and scrolls.
// Prints the times, the longest stall of the UI thread and the memory used.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/forms.h"
#include "widgets/qt_forms_backend.h"
#include "widgets/report_list_view.h"
#include "platform/worker_thread.h"

namespace {

// Reads /proc/self/status one token at a time and returns the number after the "VmRSS:" key, the
// current resident memory in KiB; 0 when the file cannot be read or has no such key.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    // Skips the rest of a line that is not VmRSS (up to 1024 characters), so the next token read
    // is the next line's key.
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  widgets::InstallQtFormsBackend();
  const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;

  QWidget window;
  window.setObjectName(QStringLiteral("BenchWindow"));
  auto* view = new widgets::ReportListView(
      {{QStringLiteral("0"), 60}, {QStringLiteral("1"), 80}, {QStringLiteral("2"), 80}, {QStringLiteral("3"), 80},
       {QStringLiteral("4"), 80}, {QStringLiteral("5"), 120}, {QStringLiteral("6"), 80}, {QStringLiteral("7"), 100}},
      &window);
  view->setObjectName(QStringLiteral("List"));
  view->resize(800, 400);
  window.resize(820, 420);
  window.show();
  // Taken after the window is shown and before any row exists, so the difference printed at the
  // end counts the rows and not the window.
  const long rss_before = ResidentKiB();

  // The UI thread's longest gap between two timer ticks: how long it froze.
  QElapsedTimer tick_clock;
  qint64 longest_stall = 0;
  QTimer ticker;
  ticker.setInterval(5);
  // restart() returns the milliseconds since the previous tick, so any gap well beyond the 5 ms
  // interval is time the UI thread spent not running its event loop.
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longest_stall = std::max(longest_stall, tick_clock.restart());
  });
  tick_clock.start();
  ticker.start();

  QElapsedTimer clock;
  clock.start();
  platform::WorkerThread worker;
  // The worker appends every row through the control-access layer, passing true for the last
  // argument of ListAppendRow on every 64th row (rows 0, 64, 128 and so on).
  worker.Start([rows] {
    for (int i = 0; i < rows; ++i) {
      int score = (i * 7919) % 101;
      forms::Cells cells = {std::to_string(i + 1), "\xd5\xc5\xc8\xfd", "25", "30", "\xbd\xf0\xc4\xbe",
                            "12,20,15,30,8", "\xcd\xc1\xbd\xf0", std::to_string(score)};
      int row = forms::ListAppendRow("BenchWindow", "List", cells, i % 64 == 0);
      // The score stored as item data is the key the sort below orders by.
      forms::ListSetItemData("BenchWindow", "List", row, score);
    }
  });
  // The UI thread keeps processing events while it waits, so the worker's appends are delivered
  // and the ticker keeps measuring stalls.
  worker.WaitProcessingEvents();
  const qint64 append_ms = clock.elapsed();
  QCoreApplication::processEvents();
  // Read before the sort, which runs on the UI thread and would otherwise count as a stall.
  const qint64 stall_append = longest_stall;

  clock.restart();
  // The comparator a > b sorts in descending order, so row 0 holds the highest score, the cell
  // printed as "first score".
  forms::ListSortByItemData("BenchWindow", "List", [](int64_t a, int64_t b) { return a > b; });
  const qint64 sort_ms = clock.elapsed();

  clock.restart();
  for (int i = 0; i < 1000; ++i) {
    // A stride of 997 scatters the selected rows over the whole list, and the modulo keeps each
    // row index below rows.
    int row = (i * 997) % rows;
    forms::ListSelectRow("BenchWindow", "List", row);
    forms::ListEnsureVisible("BenchWindow", "List", row);
  }
  QCoreApplication::processEvents();
  const qint64 select_ms = clock.elapsed();

  clock.restart();
  // i % rows wraps the 100000 writes around the list when it has fewer rows.
  for (int i = 0; i < 100000; ++i) forms::ListSetCell("BenchWindow", "List", i % rows, 7, "100");
  QCoreApplication::processEvents();
  const qint64 set_ms = clock.elapsed();

  std::printf("rows appended from a worker : %d in %lld ms (%.2f us/row)\n", view->Model()->rowCount(),
              static_cast<long long>(append_ms), 1000.0 * append_ms / rows);
  std::printf("longest UI stall while appending: %lld ms\n", static_cast<long long>(stall_append));
  std::printf("sort by item data           : %lld ms (first score %s)\n", static_cast<long long>(sort_ms),
              forms::ListGetCell("BenchWindow", "List", 0, 7).c_str());
  std::printf("1000 select + scroll        : %lld ms\n", static_cast<long long>(select_ms));
  std::printf("100000 cell writes (UI)     : %lld ms\n", static_cast<long long>(set_ms));
  std::printf("memory for the rows         : %ld MiB\n", (ResidentKiB() - rss_before) / 1024);
  return 0;
}
