// How often the best fit reproduces realistic engine motions step for step,
// against the classic fit, for every way of writing positions down. Each
// reported count is checked against an independent replay that writes the
// positions down again and compares the texts. The automatic move choice
// over the three best fits is tallied too: how often it names the move that
// made the motion, and for walks whether it says constant whenever a constant
// velocity reproduces them.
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
#include "motion/move_choice.h"
#include "motion/move_type.h"

namespace kestrum {
namespace {

struct Tally {
  int motions = 0;
  int best_full = 0;
  int classic_full = 0;
  int best_below_classic = 0;
  int counts_agree = 0;
  int chosen = 0;           // the automatic choice named the motion's move
  int constant_fits = 0;    // a constant velocity reproduces the motion
  int constant_chosen = 0;  // of those, the choice said constant
  double seconds = 0;

  void Add(const Tally& other) {
    motions += other.motions;
    best_full += other.best_full;
    classic_full += other.classic_full;
    best_below_classic += other.best_below_classic;
    counts_agree += other.counts_agree;
    chosen += other.chosen;
    constant_fits += other.constant_fits;
    constant_chosen += other.constant_chosen;
    seconds += other.seconds;
  }
};

// The classic values the command line starts from: the whole-pixel fit for
// whole pixels, the decimal one otherwise.
FitValues ClassicValues(const std::vector<double>& positions, MoveType move, int places) {
  Positions read;
  read.reading = places == 0 ? PositionReading::kWholePixels : PositionReading::kDecimals;
  read.values = positions;
  const std::optional<MotionFit> fit = FitMotion(read, move);
  return fit ? fit->values : FitValues{};
}

void Survey(const Writing& writing, int count, std::map<MoveType, Tally>& tallies) {
  MotionGenerator generator(20260101);
  for (int i = 0; i < count; ++i) {
    const EngineMotion motion = generator.Next();
    const Recorded recorded = Record(motion, writing);
    const FitValues classic = ClassicValues(recorded.positions, motion.move, writing.places);
    const auto began = std::chrono::steady_clock::now();
    const BestFitResult best =
        BestFit(recorded.positions, recorded.intervals, motion.move, classic);
    const auto ended = std::chrono::steady_clock::now();
    const BestFitResult classic_fit = MeasureFit(recorded.positions, recorded.intervals, classic);
    Tally& tally = tallies[motion.move];
    ++tally.motions;
    tally.seconds += std::chrono::duration<double>(ended - began).count();
    tally.best_full += best.StepsOutside() == 0;
    tally.classic_full += classic_fit.StepsOutside() == 0;
    tally.best_below_classic += best.steps_reproduced < classic_fit.steps_reproduced;
    tally.counts_agree +=
        best.steps_reproduced == StepsWrittenAgain(recorded.positions, best.values, writing) &&
        classic_fit.steps_reproduced == StepsWrittenAgain(recorded.positions, classic, writing);
    const auto fit = [&](MoveType move) {
      if (move == motion.move) return best;
      const FitValues start = ClassicValues(recorded.positions, move, writing.places);
      return BestFit(recorded.positions, recorded.intervals, move, start);
    };
    const BestFitResult constant = fit(MoveType::kConstant);
    const std::optional<MoveType> choice =
        ChooseReproducingMove(constant.StepsOutside(), fit(MoveType::kAccelerated).StepsOutside(),
                              fit(MoveType::kFrictioned).StepsOutside());
    tally.chosen += choice == motion.move;
    if (motion.move == MoveType::kConstant && constant.StepsOutside() == 0) {
      ++tally.constant_fits;
      tally.constant_chosen += choice == MoveType::kConstant;
    }
  }
}

double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

void PrintRow(const std::string& name, const Tally& t) {
  std::cout << std::left << std::setw(26) << name << std::right << std::setw(6) << t.motions
            << std::fixed << std::setprecision(1) << std::setw(9) << Percent(t.best_full, t.motions)
            << "%" << std::setw(9) << Percent(t.classic_full, t.motions) << "%" << std::setw(8)
            << t.best_below_classic << std::setw(9) << Percent(t.counts_agree, t.motions) << "%"
            << std::setw(9) << Percent(t.chosen, t.motions) << "%" << std::setw(10)
            << (t.motions == 0 ? 0 : t.seconds / t.motions * 1e6) << "\n";
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 2880;
  std::cout
      << "best, classic: motions whose every step the fit reproduces; best<cl: motions\n"
         "where best reproduces fewer steps than classic; agree: both counts equal the\n"
         "independent replay's; auto: the choice names the motion's move\n\n"
         "writing, move                 n     best  classic  best<cl    agree     auto  us/fit\n";
  for (const kestrum::Writing& writing : kestrum::AllWritings()) {
    std::map<kestrum::MoveType, kestrum::Tally> tallies;
    kestrum::Survey(writing, count, tallies);
    kestrum::Tally all;
    for (const auto& [move, t] : tallies) {
      kestrum::PrintRow(kestrum::WritingName(writing) + ", " + kestrum::MoveTypeName(move), t);
      all.Add(t);
    }
    kestrum::PrintRow(kestrum::WritingName(writing) + ", all", all);
    std::cout << "  walks a constant velocity reproduces: " << all.constant_chosen << " of "
              << all.constant_fits << " chosen constant\n";
  }
  return 0;
}
