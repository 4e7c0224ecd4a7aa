// What `kestrum-cli fit` prints for a data text, in each output format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"

namespace kestrum::cli_test {
namespace {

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
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(FitOutput, Code) {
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

TEST(FitOutput, Table) {
  ExpectFits({
      {"frictioned",
       {"--output", "table"},
       Example,
       "velocity\t11.3404750823975\nfriction\t0.887962996959686\naccel\t0\n"
       "deviation\t0.0699224472045898\n\nPos\tVel\tAccel\tMoment\tMul\n"
       "0\t10\t-1\t11.2617301940918\t0.899999976158142\n"
       "10\t9\t-1\t11.4143915176392\t0.888888895511627\n"
       "19\t8\t-1\t11.4262933731079\t0.875\n"
       "27\t7\t\t11.2594861984253\t\n"
       "34\t\t\t\t\n"},
      {"constant: no Moment column",
       {"--output", "table", "--move", "constant"},
       Example,
       "velocity\t8.5\nfriction\t1\naccel\t0\ndeviation\t2\n\nPos\tVel\tAccel\tMoment\tMul\n"
       "0\t10\t-1\t\t0.899999976158142\n"
       "10\t9\t-1\t\t0.888888895511627\n"
       "19\t8\t-1\t\t0.875\n"
       "27\t7\t\t\t\n"
       "34\t\t\t\t\n"},
      {"a replay leaving the float range",
       {"--output", "table"},
       "0\n0\n5\n10\n",
       "velocity\t9.99999993922529E-9\nfriction\t2.49999996076687E16\naccel\t0\n"
       "deviation\tINF\n\nPos\tVel\tAccel\tMoment\tMul\n"
       "0\t0\t5\t0\t4.99999992153375E16\n"
       "0\t5\t0\t8.00000018993782E-33\t1\n"
       "5\t5\t\t0\t\n"
       "10\t\t\t\t\n"},
  });
}

TEST(FitOutput, Json) {
  ExpectFits({
      {"frictioned",
       {"--output", "json"},
       Example,
       R"({"move":"frictioned","axis":"X","positions":[0,10,19,27,34],"vel":[10,9,8,7],)"
       R"("acc":[-1,-1,-1],"mul":[0.899999976158142,0.888888895511627,0.875],)"
       R"("moment":[11.2617301940918,11.4143915176392,11.4262933731079,11.2594861984253],)"
       R"("method":"classic","velocity":11.3404750823975,"friction":0.887962996959686,)"
       R"("accel":0,)"
       R"("deviation":0.0699224472045898,"code":"[State InitVel]\r\ntype = VelAdd \r\n)"
       R"(trigger1 = !animelemtime(0)\r\nX = 11.3404750823975\r\n\r\n[State Friction]\r\n)"
       R"(type = VelMul \r\ntrigger1 = 1\r\nX = 0.887962996959686\r\n"})"
       "\n"},
      {"two positions, constant: empty series and no moment",
       {"--output", "json", "--move", "constant", "--axis", "Y"},
       "0\n5\n",
       R"({"move":"constant","axis":"Y","positions":[0,5],"vel":[5],"acc":[],"mul":[],)"
       R"("moment":null,"method":"classic","velocity":5,"friction":1,"accel":0,)"
       R"("deviation":0,)"
       R"("code":"[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nY = 5\r\n"})"
       "\n"},
      {"an infinite deviation is null",
       {"--output", "json"},
       "0\n0\n5\n10\n",
       R"({"move":"frictioned","axis":"X","positions":[0,0,5,10],"vel":[0,5,5],"acc":[5,0],)"
       R"("mul":[4.99999992153375E16,1],"moment":[0,8.00000018993782E-33,0],)"
       R"("method":"classic","velocity":9.99999993922529E-9,"friction":2.49999996076687E16,)"
       R"("accel":0,)"
       R"("deviation":null,"code":"[State InitVel]\r\ntype = VelAdd \r\n)"
       R"(trigger1 = !animelemtime(0)\r\nX = 9.99999993922529E-9\r\n\r\n[State Friction]\r\n)"
       R"(type = VelMul \r\ntrigger1 = 1\r\nX = 2.49999996076687E16\r\n"})"
       "\n"},
  });
}

TEST(FitOutput, AutoKeepsTheBestReplayAndTheSimplerModelOnATie) {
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
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, MoreData);
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
}  // namespace kestrum::cli_test
