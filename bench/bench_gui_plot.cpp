// The plot window following a Calculate of 1,250 positions through the real
// main window: the fit, the boxes and the grid, the core's replay, the
// chart's new series and axes, and the repaint of both windows before the
// event loop goes on. Goal for the plot's part: under 30 ms.
#include <QAction>
#include <QPushButton>

#include <iostream>

#include "window_bench.h"

namespace kestrum {
namespace {

constexpr int kLineCount = 1250;

WindowFixture& Fixture() { return RunningFixture<WindowFixture>(); }

void Calculate(benchmark::State& state) {
  Fixture().Find<QPushButton>("calculate_button").click();
  QCoreApplication::processEvents();
  state.counters["positions"] = Fixture().Find<StringGrid>("step_grid").RowCount() - 1;
}

// Made by Plot and then closed, or shown: the difference is the plot's part.
void ShowPlot(bool shown) {
  Fixture().Find<Memo>("data_memo").SetText(ThrowText(kLineCount));
  Fixture().Find<QAction>("plot_action").trigger();
  Fixture().Find<QWidget>("plot_window").setVisible(shown);
  QCoreApplication::processEvents();
}

void BM_CalculateWithPlotClosed(benchmark::State& state) {
  ShowPlot(false);
  for (auto _ : state) Calculate(state);
}

void BM_CalculateWithPlotShown(benchmark::State& state) {
  ShowPlot(true);
  for (auto _ : state) Calculate(state);
  if (!Fixture().Find<QWidget>("plot_window").isVisible()) {
    state.SkipWithError("the plot window is not shown");
  }
}

BENCHMARK(BM_CalculateWithPlotClosed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateWithPlotShown)->Unit(benchmark::kMillisecond);

void Report(const RatioReporter& reporter, WindowFixture& fixture) {
  const char* closed = "BM_CalculateWithPlotClosed";
  const char* shown = "BM_CalculateWithPlotShown";
  if (reporter.Has(closed) && reporter.Has(shown)) {
    std::cout << "plot update: " << reporter.Time(shown) - reporter.Time(closed)
              << " ms (goal: under 30 ms)\n";
  }
  if (!fixture.Messages().empty()) {
    std::cout << "unexpected message: " << fixture.Messages().front() << "\n";
  }
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunWindowBenchmarks<kestrum::WindowFixture>(argc, argv, kestrum::Report);
}
