// How often the best fit reproduces realistic engine motions step for step,
// against the classic fit, for every way of writing positions down. Each
// reported count is checked against an independent replay that writes the
// positions down again and compares the texts.
// Usage: fit_reproduction [motions per writing, default 2880]
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "engine_motions.h"
#include "motion/best_fit.h"
#include "motion/motion_fit.h"
#include "motion/move_type.h"

namespace kestrum {
namespace {

struct Tally {
  int motions = 0;
  int best_full = 0;
  int classic_full = 0;
  int best_below_classic = 0;
  int counts_agree = 0;
  double seconds = 0;
};

// The classic values the command line starts from: the whole-pixel fit for
// whole pixels, the decimal one otherwise.
FitValues ClassicValues(const std::vector<double>& positions, MoveType move, int places) {
  if (places == 0) {
    const std::vector<int32_t> whole(positions.begin(), positions.end());
    const std::optional<MotionFit> fit = FitMotion(whole, move);
    if (fit) return {fit->velocity, fit->accel, fit->friction};
  } else if (const std::optional<DecimalMotionFit> fit = FitMotion(positions, move)) {
    return {fit->velocity, fit->accel, fit->friction};
  }
  return {};
}

void Survey(const Writing& writing, int count, std::map<MoveType, Tally>& tallies) {
  MotionGenerator generator(20260101);
  for (int i = 0; i < count; ++i) {
    const EngineMotion motion = generator.Next();
    const Recorded recorded = Record(motion, writing);
    const FitValues classic = ClassicValues(recorded.positions, motion.move, writing.places);
    const auto began = std::chrono::steady_clock::now();
    const BestFitResult best = BestFit(recorded.positions, recorded.intervals, motion.move, classic);
    const auto ended = std::chrono::steady_clock::now();
    const BestFitResult classic_fit = MeasureFit(recorded.positions, recorded.intervals, classic);
    Tally& tally = tallies[motion.move];
    ++tally.motions;
    tally.seconds += std::chrono::duration<double>(ended - began).count();
    tally.best_full += best.StepsOutside() == 0;
    tally.classic_full += classic_fit.StepsOutside() == 0;
    tally.best_below_classic += best.steps_reproduced < classic_fit.steps_reproduced;
    tally.counts_agree +=
        best.steps_reproduced == StepsWrittenAgain(recorded.positions, best, writing) &&
        classic_fit.steps_reproduced == StepsWrittenAgain(recorded.positions, classic, writing);
  }
}

double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

void PrintRow(const std::string& name, const Tally& t) {
  std::cout << std::left << std::setw(26) << name << std::right << std::setw(6) << t.motions
            << std::fixed << std::setprecision(1) << std::setw(9)
            << Percent(t.best_full, t.motions) << "%" << std::setw(9)
            << Percent(t.classic_full, t.motions) << "%" << std::setw(8) << t.best_below_classic
            << std::setw(9) << Percent(t.counts_agree, t.motions) << "%" << std::setw(10)
            << std::setprecision(1) << (t.motions == 0 ? 0 : t.seconds / t.motions * 1e6)
            << "\n";
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 2880;
  std::cout << "writing, move                 n     best  classic  best<cl   agree  us/fit\n";
  for (const kestrum::Writing& writing : kestrum::AllWritings()) {
    std::map<kestrum::MoveType, kestrum::Tally> tallies;
    kestrum::Survey(writing, count, tallies);
    kestrum::Tally all;
    for (const auto& [move, t] : tallies) {
      kestrum::PrintRow(kestrum::WritingName(writing) + ", " + kestrum::MoveTypeName(move), t);
      all.motions += t.motions;
      all.best_full += t.best_full;
      all.classic_full += t.classic_full;
      all.best_below_classic += t.best_below_classic;
      all.counts_agree += t.counts_agree;
      all.seconds += t.seconds;
    }
    kestrum::PrintRow(kestrum::WritingName(writing) + ", all", all);
  }
  return 0;
}
