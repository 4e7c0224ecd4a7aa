// Showing a subfile whose text is 1 MB through the real main window: Next
// from a short subfile, including the memo's layout before the event loop
// goes on. Goal: under 50 ms. Leaving it again with Previous is measured too.
#include <QPushButton>

#include <iostream>
#include <vector>

#include "window_bench.h"

namespace kestrum {
namespace {

constexpr std::size_t LargeSize = 1 << 20;

// Throws of 2,500 lines one after another.
const std::string& LargeText() {
  static const std::string text = [] {
    const std::string throwLines = ThrowText(2500);
    std::string out;
    while (out.size() < LargeSize) out += throwLines;
    return out;
  }();
  return text;
}

// Subfile 0 holds a few positions and is shown, subfile 1 holds the megabyte.
class TTwoSubfileWindow : public TBenchWindow {
 public:
  TTwoSubfileWindow() {
    const std::string& large = LargeText();
    Form1->Document = Document({{14, 1, 0, "0\r\n3\r\n8\r\n15"},
                                {static_cast<int32_t>(large.size() + 1), 0, 1, large}});
    Form1->Document.ShowSubfile(*Form1);
    QCoreApplication::processEvents();
  }
};

TForm1& Form() { return *BenchWindow<TTwoSubfileWindow>().Form1; }

void Click(QPushButton& button) {
  button.click();
  QCoreApplication::processEvents();
}

void BM_ShowLargeSubfile(benchmark::State& state) {
  TForm1& form = Form();
  for (auto _ : state) {
    Click(*form.Next);
    state.PauseTiming();
    if (form.Document.CurrentIndex() != 1) state.SkipWithError("Next did not move");
    Click(*form.Previous);
    state.ResumeTiming();
  }
  Click(*form.Next);
  if (form.MemoText() != LargeText()) state.SkipWithError("the memo lost bytes");
  Click(*form.Previous);
}

void BM_LeaveLargeSubfile(benchmark::State& state) {
  TForm1& form = Form();
  for (auto _ : state) {
    state.PauseTiming();
    Click(*form.Next);
    state.ResumeTiming();
    Click(*form.Previous);
  }
}

BENCHMARK(BM_ShowLargeSubfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveLargeSubfile)->Unit(benchmark::kMillisecond);

void Report(const RatioReporter& reporter, TTwoSubfileWindow&) {
  std::cout << "subfile text: " << LargeText().size() << " bytes\n";
  if (reporter.Has("BM_ShowLargeSubfile")) {
    std::cout << "show: " << reporter.Time("BM_ShowLargeSubfile") << " ms (goal: under 50 ms)\n";
  }
  if (reporter.Has("BM_LeaveLargeSubfile")) {
    std::cout << "leave: " << reporter.Time("BM_LeaveLargeSubfile") << " ms (no goal)\n";
  }
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunWindowBenchmarks<kestrum::TTwoSubfileWindow>(argc, argv, kestrum::Report);
}
