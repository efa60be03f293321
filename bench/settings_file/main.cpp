// Reads a config.dat holding a million candidates (and a section of another
// program) into the candidate list, as the start-up does, then writes the
// settings back, as the exit does. Prints the time of each (and the CPU time
// of the thread that did it), the file's size and the process's peak
// resident memory.
//
// With a second argument, that many MiB of junk without a line break follow
// the sections (a damaged or foreign file), which every lookup of a missing
// key has to pass.
//
// Usage: bench_settings_file [candidates [junk MiB]]   (default 1000000 0)
#include <stdlib.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/peak_memory.h"
#include "app/modules.h"
#include "controls/candidate_window_controls.h"
#include "frame/globals.h"
#include "platform/forms.h"
#include "platform/program_dir.h"
#include "widgets/qt_forms_backend.h"
#include "ui/lists/candidate_names_window.h"
#include "ui/main_window/settings_file.h"

namespace fs = std::filesystem;

namespace {

// The CPU time this thread has used, in ms.
long long ThreadCpuMs() {
  timespec now {};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

int main(int argc, char** argv) {
  const int candidates = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const long junk_mib = argc > 2 ? std::atol(argv[2]) : 0;
  std::string dir = (fs::temp_directory_path() / "namesmith-settings-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return 1;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  widgets::InstallQtFormsBackend();
  platform::SetProgramDirectoryForTesting(dir);
  CreateGlobals();
  configFilePath = dir + "/config.dat";
  LoadCandidateNamesWindow();

  {
    std::ofstream out(configFilePath, std::ios::binary);
    out << "[Other]\r\nkey=value\r\n\r\n[设置]\r\n姓氏=欧阳\r\n名字记录=";
    for (int i = 1; i <= candidates; ++i) out << "欧阳 明" << i << ";28;40;土木火金;18,26,23,40,15;金土火;93|";
    out << "\r\n";
    const std::string junk(1 << 20, 'x');
    for (long i = 0; i < junk_mib; ++i) out << junk;
  }
  const auto size_mib = static_cast<double>(fs::file_size(configFilePath)) / (1024.0 * 1024.0);

  QElapsedTimer clock;
  clock.start();
  long long cpu = ThreadCpuMs();
  RestoreSettings();
  const qint64 read_ms = clock.elapsed();
  const long long read_cpu_ms = ThreadCpuMs() - cpu;
  const int rows = forms::ListRowCount(candidate_controls::kCandidateWindow, candidate_controls::kCandidateList);

  clock.restart();
  cpu = ThreadCpuMs();
  const bool written = SaveSettings();
  const qint64 write_ms = clock.elapsed();
  const long long write_cpu_ms = ThreadCpuMs() - cpu;

  std::printf("candidates          %d (config.dat %.1f MiB)\n", candidates, size_mib);
  std::printf("start-up read       %lld ms, %lld ms CPU (%d rows listed)\n", static_cast<long long>(read_ms),
              read_cpu_ms, rows);
  std::printf("exit write          %lld ms, %lld ms CPU (%s)\n", static_cast<long long>(write_ms), write_cpu_ms,
              written ? "written" : "NOT WRITTEN");
  std::printf("peak memory         %.0f MiB\n", PeakResidentMiB());
  fs::remove_all(dir);
  return written && rows == candidates ? 0 : 1;
}
