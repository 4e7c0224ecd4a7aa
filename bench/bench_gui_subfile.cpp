// Showing a subfile whose text is 1 MB through the real main window: Next
// from a short subfile, including the memo's layout before the event loop
// goes on. Goal: under 50 ms. Leaving it again with Previous is measured too.
#include <QAction>
#include <QPushButton>

#include <iostream>
#include <vector>

#include "window_bench.h"

namespace kestrum {
namespace {

constexpr std::size_t kLargeSize = 1 << 20;

// Throws of 2,500 lines one after another.
const std::string& LargeText() {
  static const std::string text = [] {
    const std::string throw_lines = ThrowText(2500);
    std::string out;
    while (out.size() < kLargeSize) out += throw_lines;
    return out;
  }();
  return text;
}

// Subfile 0 holds a few positions and is shown, subfile 1 holds the megabyte.
class TwoSubfileFixture : public WindowFixture {
 public:
  TwoSubfileFixture() {
    Find<Memo>("data_memo").SetText("0\r\n3\r\n8\r\n15");
    Find<RadioGroup>("move_type_group").Item(1)->click();
    Find<QAction>("add_new_subfile_action").trigger();
    Find<Memo>("data_memo").SetText(LargeText());
    Find<QAction>("previous_subfile_action").trigger();
    QCoreApplication::processEvents();
  }
};

TwoSubfileFixture& Fixture() { return RunningFixture<TwoSubfileFixture>(); }

void Click(const char* button) {
  Fixture().Find<QPushButton>(button).click();
  QCoreApplication::processEvents();
}

std::string SubfileNumber() { return Fixture().Find<ReadOnlyEdit>("subfile_number_box").Text(); }

void BM_ShowLargeSubfile(benchmark::State& state) {
  for (auto _ : state) {
    Click("next_button");
    state.PauseTiming();
    if (SubfileNumber() != "1") state.SkipWithError("Next did not move");
    Click("previous_button");
    state.ResumeTiming();
  }
  Click("next_button");
  if (Fixture().Find<Memo>("data_memo").Text() != LargeText()) {
    state.SkipWithError("the memo lost bytes");
  }
  Click("previous_button");
}

void BM_LeaveLargeSubfile(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Click("next_button");
    state.ResumeTiming();
    Click("previous_button");
  }
}

BENCHMARK(BM_ShowLargeSubfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveLargeSubfile)->Unit(benchmark::kMillisecond);

void Report(const RatioReporter& reporter, TwoSubfileFixture&) {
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
  return kestrum::RunWindowBenchmarks<kestrum::TwoSubfileFixture>(argc, argv, kestrum::Report);
}
