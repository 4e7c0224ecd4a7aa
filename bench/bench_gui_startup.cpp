// Start-up to the shown main window as a whole process: the desktop program's
// own start-up against a bare QMainWindow program built the same way, both
// spawned from a folder that holds the ini file. Goal: within 1.5 x.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ratio_reporter.h"

extern char** environ;

namespace kestrum {
namespace {

class IniFolder {
 public:
  IniFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "kestrum-bench-XXXXXX").string();
    path_ = mkdtemp(name.data());
    std::ofstream(path_ / "kestrum.ini");
  }
  ~IniFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Headless and in the folder unless the caller chose otherwise; the folder is
// private, so it also serves as Qt's runtime directory.
void EnterIniFolder() {
  static const IniFolder folder;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 0);
  std::filesystem::current_path(folder.Path());
}

// True when the program ran to its shown main window and ended.
bool RunToShownWindow(const char* program) {
  char* const argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUp(benchmark::State& state, const char* program) {
  EnterIniFolder();
  // The first run fills the page cache and fontconfig's cache.
  if (!RunToShownWindow(program)) {
    state.SkipWithError("no main window shown");
    return;
  }
  for (auto _ : state) {
    if (!RunToShownWindow(program)) {
      state.SkipWithError("no main window shown");
      break;
    }
  }
}

BENCHMARK_CAPTURE(BM_StartUp, Kestrum, KESTRUM_STARTUP_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, BareWindow, BARE_WINDOW_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// With repetitions the medians, otherwise the single runs.
void PrintStartUpRatio(const RatioReporter& reporter) {
  const std::string kestrum = "BM_StartUp/Kestrum/real_time";
  const std::string bare = "BM_StartUp/BareWindow/real_time";
  const std::string median = "_median";
  if (reporter.Has(kestrum + median)) {
    reporter.PrintRatio("start-up (medians)", kestrum + median, bare + median);
  } else {
    reporter.PrintRatio("start-up", kestrum, bare);
  }
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    std::cout << "Ratio (goal: within 1.5 x the bare window)\n";
    kestrum::PrintStartUpRatio(reporter);
  });
}
