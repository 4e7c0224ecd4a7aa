// The output formats of a fit, formatted in process from the same positions
// the command line reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/fit_report.h"
#include "cli/output.h"
#include "expected_output.h"
#include "scan/read_positions.h"

namespace kestrum::cli_test {
namespace {

using cli::FitPositions;
using cli::FitReport;
using cli::MoveChoice;
using cli::OutputFormat;
using cli::OutputOptions;

// The cases below fill input and out with literals or Example; both fields are views, so text
// built on the fly would have to outlive the case. axis is used twice, for the fit and for the
// output options.
struct ReportCase {
  const char* name;
  OutputFormat format;
  MoveType move;
  std::string axis;
  std::string_view input;
  std::string_view out;
};

// Returns void because ASSERT_TRUE needs that: a case without a report ends the whole list, while
// a wrong output is noted and the next case still runs.
void ExpectReports(const std::vector<ReportCase>& cases) {
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<FitReport> report =
        FitPositions(ReadPositions(std::string(c.input), PositionReading::kWholePixels),
                     MoveChoice{false, c.move}, c.axis, {});
    ASSERT_TRUE(report);
    // Compared as exact text, so a change in the last digit of a number, in a tab or in a line end
    // fails the case.
    EXPECT_EQ(FormatReport(*report, OutputOptions{c.format, c.axis, false}), c.out);
  }
}

// Each column comes from the one before it, so it ends a row or more earlier and the missing cells
// stay as bare tabs. Positions 0, 10, 19 give Vel 10 and 9, their Accel is -1, and Mul is 9/10,
// shown with its single precision error as 0.899999976158142, while 7/8 is exact and prints as
// 0.875. The constant velocity 8.5 equals 34 pixels over 4 steps. In the last case the step from
// Vel 0 to 5 gives a huge finite Mul, not INF; only the deviation overflows.
TEST(FitReportOutput, Table) {
  // clang-format off
  ExpectReports({
      {"frictioned",
       OutputFormat::kTable,
       MoveType::kFrictioned,
       "X",
       Example,
       "velocity\t11.3404750823975\nfriction\t0.887962996959686\naccel\t0\n"
       "deviation\t0.0699224472045898\n\nPos\tVel\tAccel\tMoment\tMul\n"
       "0\t10\t-1\t11.2617301940918\t0.899999976158142\n"
       "10\t9\t-1\t11.4143915176392\t0.888888895511627\n"
       "19\t8\t-1\t11.4262933731079\t0.875\n"
       "27\t7\t\t11.2594861984253\t\n"
       "34\t\t\t\t\n"},
      {"constant: no Moment column",
       OutputFormat::kTable,
       MoveType::kConstant,
       "X",
       Example,
       "velocity\t8.5\nfriction\t1\naccel\t0\ndeviation\t2\n\nPos\tVel\tAccel\tMoment\tMul\n"
       "0\t10\t-1\t\t0.899999976158142\n"
       "10\t9\t-1\t\t0.888888895511627\n"
       "19\t8\t-1\t\t0.875\n"
       "27\t7\t\t\t\n"
       "34\t\t\t\t\n"},
      {"a replay leaving the float range",
       OutputFormat::kTable,
       MoveType::kFrictioned,
       "X",
       "0\n0\n5\n10\n",
       "velocity\t9.99999993922529E-9\nfriction\t2.49999996076687E16\naccel\t0\n"
       "deviation\tINF\n\nPos\tVel\tAccel\tMoment\tMul\n"
       "0\t0\t5\t0\t4.99999992153375E16\n"
       "0\t5\t0\t8.00000018993782E-33\t1\n"
       "5\t5\t\t0\t\n"
       "10\t\t\t\t\n"},
  });
  // clang-format on
}

// In the raw literals \r\n is the four-character JSON escape that the output must hold; only the
// separate "\n" after each is a real line end. Two positions give one velocity and no pair of
// velocities, so acc and mul are empty arrays, whereas moment is null because this move has none.
// JSON has no infinity, so a deviation the table shows as INF becomes null here.
TEST(FitReportOutput, Json) {
  // clang-format off
  ExpectReports({
      {"frictioned",
       OutputFormat::kJson,
       MoveType::kFrictioned,
       "X",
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
       OutputFormat::kJson,
       MoveType::kConstant,
       "Y",
       "0\n5\n",
       R"({"move":"constant","axis":"Y","positions":[0,5],"vel":[5],"acc":[],"mul":[],)"
       R"("moment":null,"method":"classic","velocity":5,"friction":1,"accel":0,)"
       R"("deviation":0,)"
       R"("code":"[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nY = 5\r\n"})"
       "\n"},
      {"an infinite deviation is null",
       OutputFormat::kJson,
       MoveType::kFrictioned,
       "X",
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
  // clang-format on
}

}  // namespace
}  // namespace kestrum::cli_test
