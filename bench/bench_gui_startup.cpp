// Start-up to the shown main window as a whole process: the desktop program's
// own start-up against a bare QMainWindow program built the same way, both
// spawned from a folder that holds the ini file. Offscreen unless a platform
// is chosen; the goal, within 1.3 x, is for a real X server with a window
// manager:
//   QT_QPA_PLATFORM=xcb bash tests/ui/under_window_manager.sh build/bench/bench_gui_startup
// On a busy machine the alternating runs give the steadier ratio: the median
// of the ratios of runs made one right after the other.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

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

// The wall time of one run to the shown window, in milliseconds.
std::optional<double> TimedRun(const char* program) {
  const auto start = std::chrono::steady_clock::now();
  if (!RunToShownWindow(program)) return std::nullopt;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<double> pair_ratios;

// Each iteration runs both programs, one after the other.
void BM_StartUpAlternating(benchmark::State& state) {
  EnterIniFolder();
  if (!RunToShownWindow(KESTRUM_STARTUP_PROGRAM) || !RunToShownWindow(BARE_WINDOW_PROGRAM)) {
    state.SkipWithError("no main window shown");
    return;
  }
  std::vector<double> kestrum_times;
  std::vector<double> bare_times;
  for (auto _ : state) {
    const std::optional<double> kestrum = TimedRun(KESTRUM_STARTUP_PROGRAM);
    const std::optional<double> bare = TimedRun(BARE_WINDOW_PROGRAM);
    if (!kestrum || !bare) {
      state.SkipWithError("no main window shown");
      break;
    }
    kestrum_times.push_back(*kestrum);
    bare_times.push_back(*bare);
    pair_ratios.push_back(*kestrum / *bare);
  }
  state.counters["kestrum_ms"] = Median(kestrum_times);
  state.counters["bare_ms"] = Median(bare_times);
  state.counters["ratio"] = Median(pair_ratios);
}

BENCHMARK_CAPTURE(BM_StartUp, Kestrum, KESTRUM_STARTUP_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, BareWindow, BARE_WINDOW_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StartUpAlternating)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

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
  if (!pair_ratios.empty()) {
    std::cout << "start-up, alternating runs (median of " << pair_ratios.size()
              << " pairs): " << Median(pair_ratios) << " x\n";
  }
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    std::cout << "Ratio (goal under X with a window manager: within 1.3 x the bare window)\n";
    kestrum::PrintStartUpRatio(reporter);
  });
}
