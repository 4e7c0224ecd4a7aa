// WholePower against MPFR on the fit's inputs, far beyond what CI can afford:
// single-precision frictions as doubles, each with every exponent 1 to 2,500.
// Also counts glibc's pow against the same reference, and times both paths.
//
//   whole_power_check [frictions] [threads] [seed]
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "mpfr_reference.h"
#include "numeric/exact_whole_power.h"
#include "numeric/fast_whole_power.h"
#include "numeric/whole_power.h"

namespace kestrum {
namespace {

// The upper end is inclusive. The nth power sits at index n - 1 in a run, but at index n in the
// singles, which have a spare element in front.
constexpr int kExponents = 2500;
using Clock = std::chrono::steady_clock;

// Single powers (WholePower) and runs of them (WholePowers, as the fit
// takes them) are counted apart.
struct Tally {
  uint64_t cases = 0;
  uint64_t mismatches = 0;
  uint64_t run_mismatches = 0;
  uint64_t undecided = 0;
  uint64_t run_undecided = 0;
  uint64_t pow_differences = 0;
  double single_seconds = 0;    // every WholePower call
  double run_seconds = 0;       // every WholePowers call
  double fallback_seconds = 0;  // ExactWholePower on the undecided cases alone

  // Each worker fills a Tally of its own without locking and adds it to the total once, when no
  // frictions are left. A field added to the struct has to be summed here too, or main's totals
  // miss it.
  void Add(const Tally& other) {
    cases += other.cases;
    mismatches += other.mismatches;
    run_mismatches += other.run_mismatches;
    undecided += other.undecided;
    run_undecided += other.run_undecided;
    pow_differences += other.pow_differences;
    single_seconds += other.single_seconds;
    run_seconds += other.run_seconds;
    fallback_seconds += other.fallback_seconds;
  }
};

// Comparing bits tells -0 from 0, which == calls equal, and lets a NaN match one with the same
// bits, which == never does.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// A third anywhere among the finite floats, a third where frictions lie, a
// third within a hair of one, where long runs of powers stay in range.
float Friction(uint64_t seed, uint64_t index) {
  // Seeding from seed and index makes a friction independent of the thread that takes it, so a
  // mismatch recurs with any thread count. The unsigned product wraps modulo 2^64 by definition.
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15u + index);
  switch (index % 3) {
    case 0: {
      // Starting from NAN makes the loop draw at least once. Infinities and NaNs are drawn again;
      // zeros and subnormals are kept.
      float f = NAN;
      while (!std::isfinite(f)) f = std::bit_cast<float>(static_cast<uint32_t>(random()));
      return f;
    }
    case 1:
      return std::uniform_real_distribution<float>(-1.25f, 1.25f)(random);
    default: {
      // The scale runs from 1 to 24. At 1 the result lies within 0.5 of one; at 24 within about
      // 6e-8, where rounding to float can give exactly 1.
      const int scale = static_cast<int>(random() % 24) + 1;
      const double offset =
          std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), -scale);
      return static_cast<float>(1 + offset);
    }
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Report(std::mutex& report, const char* what, double base, int n, double actual,
            double expected) {
  const std::lock_guard<std::mutex> lock(report);
  std::printf("mismatch%s: %a^%d gives %a, MPFR %a\n", what, base, n, actual, expected);
}

void CheckFriction(float friction, Tally& tally, std::mutex& report) {
  const double base = friction;
  std::vector<double> singles(kExponents + 1);
  std::vector<double> run(kExponents);
  Clock::time_point start = Clock::now();
  // Timed in a loop of its own, ahead of the MPFR work, so that the reference's cost stays out of
  // the seconds.
  for (int n = 1; n <= kExponents; ++n) singles[n] = WholePower(base, n);
  tally.single_seconds += Seconds(Clock::now() - start);
  start = Clock::now();
  WholePowers(base, run);
  tally.run_seconds += Seconds(Clock::now() - start);
  const double magnitude = std::fabs(base);
  // A zero of either sign is kept from the fast and exact functions called directly below. It
  // still counts as a case and is compared with MPFR.
  const bool ordinary = magnitude != 0;
  std::vector<double> fast_run(kExponents);
  if (ordinary) FastWholePowers(magnitude, fast_run);
  for (int n = 1; n <= kExponents; ++n) {
    ++tally.cases;
    const double expected = testing_mpfr::Power(base, n);
    if (!SameBits(std::pow(base, n), expected)) ++tally.pow_differences;
    if (!SameBits(singles[n], expected)) {
      ++tally.mismatches;
      Report(report, "", base, n, singles[n], expected);
    }
    if (!SameBits(run[n - 1], expected)) {
      ++tally.run_mismatches;
      Report(report, " in a run", base, n, run[n - 1], expected);
    }
    if (!ordinary) continue;
    if (std::isnan(fast_run[n - 1])) ++tally.run_undecided;
    // Asks the fast path again to learn which powers it leaves open, as WholePower's result does
    // not tell. The exact power is then computed once more just to time it, so that main can
    // subtract that time.
    if (n > 1 && !FastWholePower(magnitude, n)) {
      ++tally.undecided;
      const Clock::time_point fallback_start = Clock::now();
      // The volatile store keeps the compiler from dropping a timed call whose result is otherwise
      // unused.
      const volatile double exact = ExactWholePower(magnitude, n);
      tally.fallback_seconds += Seconds(Clock::now() - fallback_start);
      static_cast<void>(exact);
    }
  }
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  // By default 131072 frictions at 2,500 exponents make 327,680,000 cases.
  const uint64_t frictions = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 131072;
  const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 6;
  const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  std::atomic<uint64_t> next{0};
  std::mutex report;
  kestrum::Tally total;
  std::vector<std::thread> workers;
  const auto start = kestrum::Clock::now();
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      kestrum::Tally tally;
      for (uint64_t i = next++; i < frictions; i = next++) {
        kestrum::CheckFriction(kestrum::Friction(seed, i), tally, report);
      }
      const std::lock_guard<std::mutex> lock(report);
      total.Add(tally);
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("cases: %" PRIu64 " (%" PRIu64 " frictions x exponents 1..%d, seed %" PRIu64 ")\n",
              total.cases, frictions, kestrum::kExponents, seed);
  std::printf("mismatches against MPFR: %" PRIu64 " single, %" PRIu64 " in runs\n",
              total.mismatches, total.run_mismatches);
  std::printf("undecided, sent to the exact fallback: %" PRIu64 " single, %" PRIu64 " in runs\n",
              total.undecided, total.run_undecided);
  std::printf("glibc pow differing from MPFR: %" PRIu64 "\n", total.pow_differences);
  // The undecided cases leave both the time and the count: of 1,000 cases with 10 undecided, the
  // mean is over 990. The mean in runs has nothing taken out and divides by all cases.
  const double fast_calls = static_cast<double>(total.cases - total.undecided);
  std::printf("mean time per power: single %.1f ns (fast path), in runs %.1f ns\n",
              (total.single_seconds - total.fallback_seconds) / fast_calls * 1e9,
              total.run_seconds / static_cast<double>(total.cases) * 1e9);
  if (total.undecided != 0) {
    std::printf("mean time per call, exact fallback: %.1f ns\n",
                total.fallback_seconds / static_cast<double>(total.undecided) * 1e9);
  }
  std::printf("wall time: %.0f s on %u threads\n", kestrum::Seconds(kestrum::Clock::now() - start),
              threads);
  // Differences in pow and undecided powers are reported but do not fail the check.
  return total.mismatches == 0 && total.run_mismatches == 0 ? 0 : 1;
}
