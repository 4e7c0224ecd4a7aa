// Scanner speed: long runs that no token can end (each must stay linear, goal
// under 50 ms per MB) and an ordinary data text of 2,500 lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "scan/token_list.h"

namespace {

using kestrum::TokenList;

// Measures scanning throughput on texts built once per benchmark, before timing starts. The long
// inputs repeat one byte and finish with a single \xE9, and all cases go through ScanRepeatedly.
constexpr std::size_t Megabyte = 1 << 20;

// One list is reused, so its allocation is not timed, but clearing it is. ScanText gets only a
// pointer, without a length, so the text must hold no NUL of its own. The tokens counter shows the
// last scan's count.
void ScanRepeatedly(benchmark::State& state, const std::string& text) {
  const auto list = std::make_unique<TokenList>();
  for (auto _ : state) {
    kestrum::Clear(*list);
    kestrum::ScanText(*list, text.c_str());
    benchmark::DoNotOptimize(list->count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["tokens"] = list->count;
}

std::string DataText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::to_string(i * 37 - 20000) + "\r\n";
  return text;
}

void BM_ScanDigitsThenE9(benchmark::State& state) {
  ScanRepeatedly(state, std::string(Megabyte, '7') + "\xE9");
}

void BM_ScanLettersThenE9(benchmark::State& state) {
  ScanRepeatedly(state, std::string(Megabyte, 'x') + "\xE9");
}

void BM_ScanSpacesThenE9(benchmark::State& state) {
  ScanRepeatedly(state, std::string(Megabyte, ' ') + "\xE9");
}

void BM_ScanBytesThatBeginNoTokenThenE9(benchmark::State& state) {
  ScanRepeatedly(state, std::string(Megabyte, '\xC5') + "\xE9");
}

// Ten times the input of BM_ScanDigitsThenE9: linear scanning takes about ten times as long,
// quadratic about a hundred.
void BM_ScanTenMegabytesOfDigitsThenE9(benchmark::State& state) {
  ScanRepeatedly(state, std::string(10 * Megabyte, '7') + "\xE9");
}

void BM_ScanDataText2500Lines(benchmark::State& state) { ScanRepeatedly(state, DataText(2500)); }

BENCHMARK(BM_ScanDigitsThenE9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLettersThenE9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanSpacesThenE9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanBytesThatBeginNoTokenThenE9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanTenMegabytesOfDigitsThenE9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanDataText2500Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
