// The SVG output's parts: its two-decimal numbers against std::to_chars on
// the values a drawing holds, and the document of 10,000 plots written in
// pieces against a copy of the same bytes.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/fit_report.h"
#include "cli/svg_output.h"
#include "motion/fit_plot.h"
#include "ratio_reporter.h"
#include "scan/read_positions.h"
#include "text/two_decimals.h"

namespace kestrum {
namespace {

// Two pairs of benchmarks, each a routine under test beside a plain baseline doing comparable
// work. Both members of a pair draw on one input, built on first use and kept for the whole run,
// so their times can be divided. The number pair formats the same coordinates; the document pair
// handles the same plots. Once the runs end, main prints each pair's ratio, looking the times up
// by benchmark name.
constexpr int kPlotCount = 10000;

// Coordinates across a panel and its clamped surroundings.
const std::vector<double>& Coordinates() {
  static const std::vector<double> values = [] {
    // The fixed seed gives the same 65,536 values on each run, so times from separate runs stay
    // comparable.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> panel(0, 640);
    std::vector<double> out(1 << 16);
    for (double& value : out) value = panel(rng);
    return out;
  }();
  return values;
}

void BM_TwoDecimals(benchmark::State& state) {
  char text[kMaxTwoDecimalsChars];
  for (auto _ : state) {
    for (const double value : Coordinates()) {
      benchmark::DoNotOptimize(WriteTwoDecimals(text, value));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Coordinates().size()));
}

void BM_ToCharsFixed2(benchmark::State& state) {
  char text[kMaxTwoDecimalsChars];
  for (auto _ : state) {
    for (const double value : Coordinates()) {
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Coordinates().size()));
}

// Slowing throws of 12 positions, as in the command-line benchmark's document.
const std::vector<FitPlot>& Plots() {
  static const std::vector<FitPlot> plots = [] {
    std::vector<FitPlot> out;
    for (int s = 0; s < kPlotCount; ++s) {
      std::string text;
      // Start and speed repeat together only after 97 * 50 = 4850 throws. Throw 0 starts at 0 with
      // speed 30; the step is added before the speed decays, giving 0, 30, 57, 81, 102 and so on.
      double p = s % 97;
      double v = 30 + s % 50;
      for (int i = 0; i < 12; ++i, p += static_cast<int>(v), v *= 0.9) {
        text += std::to_string(static_cast<int>(p)) + "\n";
      }
      const std::optional<cli::FitReport> report = cli::FitPositions(
          ReadPositions(text, PositionReading::kWholePixels), cli::MoveChoice{}, "X", {});
      out.push_back(PlotOfFit(report->positions, report->result, '.', "subfile"));
    }
    return out;
  }();
  return plots;
}

void BM_SvgOfPlots(benchmark::State& state) {
  std::size_t written = 0;
  for (auto _ : state) {
    // Reset on each pass, so that it ends as the size of one document, which is then multiplied by
    // the iterations.
    written = 0;
    // The total height goes in before any plot does, so it must be worked out from the same count
    // that Plots() builds.
    cli::SvgWriter svg(kPlotCount * cli::SvgPanelHeight(true), [&written](std::string_view piece) {
      benchmark::DoNotOptimize(piece.data());
      written += piece.size();
    });
    for (const FitPlot& plot : Plots()) svg.Add(plot);
    svg.Close();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(written));
}

// The same bytes copied into a piece at a time, as the writer hands them on.
void BM_CopyOfTheSvg(benchmark::State& state) {
  const std::string document = cli::SvgOutput(Plots());
  std::vector<char> piece(std::size_t{1} << 16);
  for (auto _ : state) {
    for (std::size_t at = 0; at < document.size(); at += piece.size()) {
      // The last piece may be short: 150,000 bytes go as 65,536, 65,536 and 18,928.
      const std::size_t size = std::min(piece.size(), document.size() - at);
      std::memcpy(piece.data(), document.data() + at, size);
      benchmark::DoNotOptimize(piece.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
}

// Both of a pair need the same unit, because the reporter keeps times in each benchmark's own unit
// and divides them as they are.
BENCHMARK(BM_TwoDecimals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToCharsFixed2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SvgOfPlots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOfTheSvg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    // These names must match the registered functions; a ratio is left out without a message when
    // either did not run, as under a filter.
    reporter.PrintRatio("two decimals", "BM_TwoDecimals", "BM_ToCharsFixed2");
    reporter.PrintRatio("SVG of 10,000 plots", "BM_SvgOfPlots", "BM_CopyOfTheSvg");
  });
}
