/*
 * Checks which move type is chosen from the number of steps each type's fit leaves outside what
 * was recorded. A table covers the rule with plain counts. A second test runs generated constant
 * motions through recording and fitting, then passes the resulting counts to the same choice.
 */
#include "motion/move_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine_motions.h"
#include "motion/best_fit.h"

namespace kestrum {
namespace {

// Lets the table show counts beside std::nullopt, which means that the move has no fit.
std::optional<std::size_t> Outside(std::size_t outside) { return outside; }

struct ChoiceCase {
  std::string name;
  std::optional<std::size_t> constant;
  std::optional<std::size_t> accelerated;
  std::optional<std::size_t> frictioned;
  std::optional<MoveType> chosen;
};

TEST(ChooseReproducingMove, SimplestThatReproducesThenFewestOutside) {
  // A count of 0 reproduces the motion, and the order constant, accelerated, frictioned settles
  // ties: 2, 2, 2 gives constant, while 3, 1, 2 gives accelerated for its fewest misses.
  const std::vector<ChoiceCase> cases{
      {"all reproduce", Outside(0), Outside(0), Outside(0), MoveType::kConstant},
      {"constant misses one", Outside(1), Outside(0), Outside(0), MoveType::kAccelerated},
      {"only frictioned reproduces", Outside(3), Outside(2), Outside(0), MoveType::kFrictioned},
      {"none reproduces", Outside(3), Outside(1), Outside(2), MoveType::kAccelerated},
      {"tie outside", Outside(2), Outside(2), Outside(2), MoveType::kConstant},
      {"no constant fit", std::nullopt, Outside(1), Outside(1), MoveType::kAccelerated},
      {"only constant has data", Outside(4), std::nullopt, std::nullopt, MoveType::kConstant},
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
    // Other moves are drawn and dropped without counting, so 30 constant motions are really
    // tested.
    if (motion.move != MoveType::kConstant) continue;
    ++walks;
    for (const Writing& writing :
         {Writing{Recording::kTruncated, 0}, Writing{Recording::kRounded, 2}}) {
      const Recorded recorded = Record(motion, writing);
      const auto fit = [&](MoveType move) {
        return BestFit(recorded.positions, recorded.intervals, move, ValuesOf(motion));
      };
      const BestFitResult constant = fit(MoveType::kConstant);
      // The premise of the choice below: the constant fit has to reproduce the recording first.
      ASSERT_EQ(constant.StepsOutside(), 0u);
      EXPECT_EQ(
          ChooseReproducingMove(constant.StepsOutside(), fit(MoveType::kAccelerated).StepsOutside(),
                                fit(MoveType::kFrictioned).StepsOutside()),
          MoveType::kConstant);
    }
  }
}

}  // namespace
}  // namespace kestrum
