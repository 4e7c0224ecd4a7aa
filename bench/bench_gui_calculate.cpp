// Calculate on a 2,500-line memo through the real main window: scan, fit,
// result boxes and grid, and the repaint before the event loop goes on.
// The token list's 2,500 slots hold about 1,250 of the lines. Goal: under
// 20 ms.
#include <QPushButton>

#include <iostream>

#include "window_bench.h"

namespace kestrum {
namespace {

constexpr int LineCount = 2500;

void Calculate(benchmark::State& state, TForm1& form) {
  form.Calculate->click();
  QCoreApplication::processEvents();
  if (form.PositionCount < 1000 || form.SG1->RowCount() != form.PositionCount + 1) {
    state.SkipWithError("the grid does not hold every position");
  }
  state.counters["positions"] = form.PositionCount;
}

// The grid of a new window: the header row and four empty rows.
void BM_CalculateIntoNewGrid(benchmark::State& state) {
  TForm1& form = *BenchWindow<TBenchWindow>().Form1;
  form.Memo1->SetText(ThrowText(LineCount));
  for (auto _ : state) {
    state.PauseTiming();
    form.SG1->clearContents();
    form.SG1->SetRowCount(5);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    Calculate(state, form);
  }
}

// Again after a full result: every data row is emptied first.
void BM_CalculateOverFullGrid(benchmark::State& state) {
  TForm1& form = *BenchWindow<TBenchWindow>().Form1;
  form.Memo1->SetText(ThrowText(LineCount));
  Calculate(state, form);
  for (auto _ : state) Calculate(state, form);
}

BENCHMARK(BM_CalculateIntoNewGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateOverFullGrid)->Unit(benchmark::kMillisecond);

void Report(const RatioReporter& reporter, TBenchWindow& window) {
  for (const char* name : {"BM_CalculateIntoNewGrid", "BM_CalculateOverFullGrid"}) {
    if (reporter.Has(name)) {
      std::cout << name << ": " << reporter.Time(name) << " ms (goal: under 20 ms)\n";
    }
  }
  if (!window.Messages.Messages.empty()) {
    std::cout << "unexpected message: " << window.Messages.Messages.front() << "\n";
  }
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunWindowBenchmarks<kestrum::TBenchWindow>(argc, argv, kestrum::Report);
}
