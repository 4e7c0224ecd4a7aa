// What `kestrum-cli fit` prints for a data text, in each output format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"

namespace kestrum::cli_test {
namespace {

// Compares the whole output of a fit with a written-out text for combinations of move, format and
// data. A FitCase describes one run, and ExpectFits runs a list of them, demanding no error text
// and status 0; runs with too little data therefore have a loop of their own. The input and
// expected output are views, so the text behind them must outlive the run, as the literals and
// constants used here do.
struct FitCase {
  const char* name;
  std::vector<std::string> args;
  std::string_view input;
  std::string_view out;
};

void ExpectFits(const std::vector<FitCase>& cases) {
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"fit"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args, c.input);
    EXPECT_EQ(run.out, c.out);
    // Checked apart from the status because a run with a warning still exits with 0.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(FitOutput, Code) {
  // The constant velocity is the mean step: 10, 9, 8 and 7 give 34 / 4 = 8.5. Nothing changes it
  // afterwards, so there is no second block.
  ExpectFits({
      {"frictioned by default", {}, Example, ExampleFrictionedCode},
      {"explicit standard input", {"--move", "frictioned", "-"}, Example, ExampleFrictionedCode},
      {"accelerated",
       {"--move", "accelerated", "--output", "code"},
       Example,
       ExampleAcceleratedCode},
      {"constant on axis Y",
       {"--move", "constant", "--axis", "Y"},
       Example,
       "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nY = 8.5\r\n"},
  });
}

TEST(FitOutput, AutoKeepsTheBestReplayAndTheSimplerModelOnATie) {
  // For 0, 8, 12, 14 the steps halve, and the velocity is 16 because friction applies before the
  // first step. For 0, 0, 5, 10 the changes of step 5 and 0 give acceleration 2.5; the replay
  // lands on 0.83, 4.17 and 10, so its largest miss is 0.83, while a constant step of 3.33 misses
  // by 3.33.
  ExpectFits({
      {"every model replays exactly: constant",
       {"--move", "auto", "--output", "table"},
       "0\n10\n20\n30\n",
       "move\tconstant\nvelocity\t10\nfriction\t1\naccel\t0\ndeviation\t0\n\n"
       "Pos\tVel\tAccel\tMoment\tMul\n0\t10\t0\t\t1\n10\t10\t0\t\t1\n20\t10\t\t\t\n30\t\t\t\t\n"},
      {"accelerated replays exactly",
       {"--move", "auto"},
       "0\n3\n8\n15\n",
       "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nX = 1\r\n"
       "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\nX = 2\r\n"},
      {"frictioned replays exactly",
       {"--move", "auto"},
       "0\n8\n12\n14\n",
       "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nX = 16\r\n"
       "\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\nX = 0.5\r\n"},
      {"frictioned is infinitely off: accelerated lands closer than constant",
       {"--move", "auto", "--output", "json"},
       "0\n0\n5\n10\n",
       R"({"move":"accelerated","axis":"X","positions":[0,0,5,10],"vel":[0,5,5],"acc":[5,0],)"
       R"("mul":[500000000,1],"moment":[-2.5,0,-2.5],"method":"classic",)"
       R"("velocity":-1.66666662693024,)"
       R"("friction":1,"accel":2.5,"deviation":0.833333373069763,)"
       R"("code":"[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\n)"
       R"(X = -1.66666662693024\r\n\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\n)"
       R"(X = 2.5\r\n"})"
       "\n"},
      {"two positions: only constant fits",
       {"--move", "auto", "--output", "table"},
       "3\n7\n",
       "move\tconstant\nvelocity\t4\nfriction\t1\naccel\t0\ndeviation\t0\n\n"
       "Pos\tVel\tAccel\tMoment\tMul\n3\t4\t\t\t\n7\t\t\t\t\n"},
  });
}

TEST(FitOutput, NotEnoughDataPrintsOnlyTheMessage) {
  // Frictioned and accelerated moves need three positions, a constant one two. Each case falls
  // short of what its move needs.
  const std::vector<std::pair<std::vector<std::string>, std::string_view>> cases = {
      {{"fit"}, ""},
      {{"fit"}, "5\n"},
      {{"fit"}, "0\n5\n"},
      {{"fit", "--move", "accelerated"}, "0\n5\n"},
      {{"fit", "--move", "constant"}, "5\n"},
      {{"fit", "--move", "auto", "--output", "json"}, "no numbers here"},
  };
  for (const auto& [args, input] : cases) {
    SCOPED_TRACE(testing::PrintToString(input));
    const CliRun run = RunCli(args, input);
    // Holds for JSON too: a script sees an empty output and the status, not a partial object.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, MoreData);
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
}  // namespace kestrum::cli_test
