// Calculate on a 2,500-line memo through the real main window: scan, fit,
// result boxes and grid, and the repaint before the event loop goes on.
// The token list's 2,500 slots hold about 1,250 of the lines. Goal: under
// 20 ms, and under 30 ms with Options > Best fit.
#include <QAction>
#include <QPushButton>

#include <iostream>

#include "window_bench.h"

namespace kestrum {
namespace {

constexpr int kLineCount = 2500;

WindowFixture& Fixture() { return RunningFixture<WindowFixture>(); }
StringGrid& Grid() { return Fixture().Find<StringGrid>("step_grid"); }

void Calculate(benchmark::State& state) {
  Fixture().Find<QPushButton>("calculate_button").click();
  QCoreApplication::processEvents();
  const int positions = Grid().RowCount() - 1;
  if (positions < 1000 || Grid().Cell(0, positions).empty()) {
    state.SkipWithError("the grid does not hold every position");
  }
  state.counters["positions"] = positions;
}

// The grid of a new window: the header row and four empty rows.
void BM_CalculateIntoNewGrid(benchmark::State& state) {
  Fixture().Find<Memo>("data_memo").SetText(ThrowText(kLineCount));
  for (auto _ : state) {
    state.PauseTiming();
    Grid().clearContents();
    Grid().SetRowCount(5);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    Calculate(state);
  }
}

// Again over the same full result: each cell is set once, to what it holds.
void BM_CalculateOverFullGrid(benchmark::State& state) {
  Fixture().Find<Memo>("data_memo").SetText(ThrowText(kLineCount));
  Calculate(state);
  for (auto _ : state) Calculate(state);
}

// Over another full result, so that every cell changes: the same throw one
// pixel further on, and back.
void BM_CalculateOverOtherFullGrid(benchmark::State& state) {
  const std::string texts[] = {ThrowText(kLineCount), ThrowText(kLineCount, 1)};
  Memo& memo = Fixture().Find<Memo>("data_memo");
  memo.SetText(texts[1]);
  Calculate(state);
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shown = 1 - shown;
    memo.SetText(texts[shown]);
    state.ResumeTiming();
    Calculate(state);
  }
}

// The same with the best fit's search on top of the classic fit; checked
// without a click, so no settings are written.
void BM_CalculateBestFit(benchmark::State& state) {
  Fixture().Find<Memo>("data_memo").SetText(ThrowText(kLineCount));
  QAction& best_fit = Fixture().Find<QAction>("best_fit_action");
  best_fit.setChecked(true);
  for (auto _ : state) Calculate(state);
  best_fit.setChecked(false);
}

BENCHMARK(BM_CalculateIntoNewGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateOverFullGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateOverOtherFullGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateBestFit)->Unit(benchmark::kMillisecond);

void Report(const RatioReporter& reporter, WindowFixture& fixture) {
  for (const char* name :
       {"BM_CalculateIntoNewGrid", "BM_CalculateOverFullGrid", "BM_CalculateOverOtherFullGrid"}) {
    if (reporter.Has(name)) {
      std::cout << name << ": " << reporter.Time(name) << " ms (goal: under 20 ms)\n";
    }
  }
  if (reporter.Has("BM_CalculateBestFit")) {
    std::cout << "BM_CalculateBestFit: " << reporter.Time("BM_CalculateBestFit")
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
