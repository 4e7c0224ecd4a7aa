#include "motion/move_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine_motions.h"

namespace kestrum {
namespace {

std::optional<BestFitResult> Outside(std::size_t outside) {
  BestFitResult fit;
  fit.steps = 10;
  fit.steps_reproduced = 10 - outside;
  return fit;
}

struct ChoiceCase {
  std::string name;
  std::optional<BestFitResult> constant;
  std::optional<BestFitResult> accelerated;
  std::optional<BestFitResult> frictioned;
  std::optional<MoveType> chosen;
};

TEST(ChooseReproducingMove, SimplestThatReproducesThenFewestOutside) {
  const std::vector<ChoiceCase> cases{
      {"all reproduce", Outside(0), Outside(0), Outside(0), kConstant},
      {"constant misses one", Outside(1), Outside(0), Outside(0), kAccelerated},
      {"only frictioned reproduces", Outside(3), Outside(2), Outside(0), kFrictioned},
      {"none reproduces", Outside(3), Outside(1), Outside(2), kAccelerated},
      {"tie outside", Outside(2), Outside(2), Outside(2), kConstant},
      {"no constant fit", std::nullopt, Outside(1), Outside(1), kAccelerated},
      {"only constant has data", Outside(4), std::nullopt, std::nullopt, kConstant},
      {"no fits", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(ChooseReproducingMove(c.constant, c.accelerated, c.frictioned), c.chosen) << c.name;
  }
}

// A walk is constant whenever a constant velocity reproduces it, though the
// other moves land a little closer.
TEST(ChooseReproducingMove, WalksAreConstant) {
  MotionGenerator generator(7);
  int walks = 0;
  while (walks < 30) {
    const EngineMotion motion = generator.Next();
    if (motion.move != kConstant) continue;
    ++walks;
    for (const Writing& writing :
         {Writing{Recording::kTruncated, 0}, Writing{Recording::kRounded, 2}}) {
      const Recorded recorded = Record(motion, writing);
      const auto fit = [&](MoveType move) {
        return BestFit(recorded.positions, recorded.intervals, move, ValuesOf(motion));
      };
      const BestFitResult constant = fit(kConstant);
      ASSERT_EQ(constant.StepsOutside(), 0u);
      EXPECT_EQ(ChooseReproducingMove(constant, fit(kAccelerated), fit(kFrictioned)), kConstant);
    }
  }
}

}  // namespace
}  // namespace kestrum
