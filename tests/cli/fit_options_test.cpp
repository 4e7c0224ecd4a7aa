// kestrum-cli fit with --method, --decimals and --trigger, and the warning
// for a data text longer than a scan keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

// Checks the fit options against written-out texts or against a second run of the program, so that
// some values need not be copied here. Fit puts the subcommand before the options, RunCli returns
// output, error text and status, and TableValue picks single values out of a table. For the
// scanner's warning, Lines makes texts with a known number of positions on either side of the 1250
// that are kept.
std::vector<std::string> Fit(std::vector<std::string> args) {
  args.insert(args.begin(), "fit");
  return args;
}

// A slide made with V 14.118 and friction 0.85, recorded as truncated pixels.
constexpr std::string_view kSlide =
    "0\n14\n26\n36\n45\n52\n58\n63\n68\n71\n74\n77\n79\n81\n82\n84\n85\n";

// The table's "name\tvalue" line.
std::string TableValue(const std::string& table, const std::string& name) {
  // The first match counts and need not begin a line. The lowercase names asked for here stand
  // above the grid, whose headings are capitalized.
  const std::size_t start = table.find(name + "\t");
  // A missing line gives an empty string, which is how the best-method test sees that a classic
  // table has no method line.
  if (start == std::string::npos) return "";
  // Skips the name and its tab: for "accel\t0\n" the value starts 6 characters in and is 1 long.
  const std::size_t value = start + name.size() + 1;
  return table.substr(value, table.find('\n', value) - value);
}

TEST(FitOptions, DefaultsSpelledOutChangeNothing) {
  for (const char* output : {"code", "table", "json"}) {
    SCOPED_TRACE(output);
    const CliRun plain = RunCli(Fit({"--output", output}), Example);
    const CliRun spelled = RunCli(
        Fit({"--output", output, "--method", "classic", "--trigger", "animelemtime"}), Example);
    EXPECT_EQ(spelled.out, plain.out);
    // Two runs that failed alike would also have equal output; the status rules that out.
    EXPECT_EQ(spelled.status, 0);
  }
}

TEST(FitOptions, TimeTrigger) {
  const CliRun run = RunCli(Fit({"--trigger", "time", "--move", "accelerated"}), Example);
  // Only the first block's trigger follows the option; the second keeps trigger1 = 1, since the
  // acceleration applies on every tick.
  EXPECT_EQ(run.out,
            "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = Time = 0\r\nX = 11\r\n"
            "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\nX = -1\r\n");
  EXPECT_EQ(run.status, 0);
}

// The slide's classic frictioned values are about 10 px off; the values that
// made it 0.43 px.
TEST(FitOptions, BestMethodLandsCloserAndSaysSo) {
  const CliRun classic = RunCli(Fit({"--output", "table"}), kSlide);
  const CliRun best = RunCli(Fit({"--output", "table", "--method", "best"}), kSlide);
  // Stops here on a failed run, whose missing values would make std::stod throw below.
  ASSERT_EQ(best.status, 0);
  EXPECT_EQ(TableValue(classic.out, "method"), "");
  EXPECT_EQ(TableValue(best.out, "method"), "best");
  EXPECT_LT(std::stod(TableValue(best.out, "deviation")), 0.44);
  EXPECT_GT(std::stod(TableValue(classic.out, "deviation")), 10);
  EXPECT_EQ(TableValue(best.out, "accel"), "0");
  // The grid is the classic one.
  EXPECT_EQ(best.out.substr(best.out.find("\nPos")), classic.out.substr(classic.out.find("\nPos")));
  const CliRun code = RunCli(Fit({"--method", "best"}), kSlide);
  // The code must carry the same digits as the table, whatever they are. The line break in the
  // search text keeps a longer number with the same beginning from matching.
  EXPECT_NE(code.out.find("X = " + TableValue(best.out, "velocity") + "\r\n"), std::string::npos);
  EXPECT_NE(code.out.find("X = " + TableValue(best.out, "friction") + "\r\n"), std::string::npos);
  const CliRun json = RunCli(Fit({"--method", "best", "--output", "json"}), kSlide);
  EXPECT_NE(json.out.find(R"("method":"best","velocity":)" + TableValue(best.out, "velocity")),
            std::string::npos);
}

TEST(FitOptions, AutoWithBestComparesTheBestFits) {
  const CliRun run =
      RunCli(Fit({"--move", "auto", "--method", "best", "--output", "table"}), kSlide);
  // Cutting at the velocity line checks the chosen move and method without pinning the fitted
  // numbers.
  EXPECT_EQ(run.out.substr(0, run.out.find("\nvelocity")), "move\tfrictioned\nmethod\tbest");
}

TEST(FitOptions, DecimalPositionsAreRealValuedEverywhere) {
  const std::string_view input = "0\n2.5\n6\n10.5\n";
  const CliRun json =
      RunCli(Fit({"--decimals", "--move", "accelerated", "--output", "json"}), input);
  // The steps 2.5, 3.5 and 4.5 grow by 1. Taking 1, 2 and 3 times that from them leaves the
  // moments, each 1.5, and so the velocity. Replayed, 1.5 + 1 = 2.5 is the first step again, hence
  // deviation 0. The ratio 3.5 / 2.5 appears with the digits of a single-precision 1.4.
  EXPECT_EQ(json.out,
            R"({"move":"accelerated","axis":"X","positions":[0,2.5,6,10.5],"vel":[2.5,3.5,4.5],)"
            R"("acc":[1,1],"mul":[1.39999997615814,1.28571426868439],"moment":[1.5,1.5,1.5],)"
            R"("method":"classic","velocity":1.5,"friction":1,"accel":1,"deviation":0,)"
            R"("code":"[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\n)"
            R"(X = 1.5\r\n\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\nX = 1\r\n"})"
            "\n");
  const CliRun table =
      RunCli(Fit({"--decimals", "--move", "accelerated", "--output", "table"}), input);
  // Four positions have three steps and two changes of step, so Accel and Mul run out two rows
  // before the end, Vel and Moment one. The tabs of empty cells stay.
  EXPECT_EQ(table.out,
            "velocity\t1.5\nfriction\t1\naccel\t1\ndeviation\t0\n\nPos\tVel\tAccel\tMoment\tMul\n"
            "0\t2.5\t1\t1.5\t1.39999997615814\n2.5\t3.5\t1\t1.5\t1.28571426868439\n"
            "6\t4.5\t\t1.5\t\n10.5\t\t\t\t\n");
  // Without the flag the fractions are cut off.
  const CliRun whole = RunCli(Fit({"--move", "accelerated", "--output", "json"}), input);
  EXPECT_TRUE(whole.out.starts_with(R"({"move":"accelerated","axis":"X","positions":[0,2,6,10],)"))
      << whole.out;
}

TEST(FitOptions, DecimalPositionsFollowThePositionRules) {
  const CliRun run = RunCli(Fit({"--decimals", "--move", "constant", "--output", "json"}),
                            "-1.25\n 0.75\n-.5 x\nnot 9.5\n  - 3.5\n");
  // Leading space, a missing zero before the point and text after the number are accepted. A line
  // that begins with a word, or a minus sign apart from its digits, adds no position. The steps
  // are 0.75 + 1.25 = 2 and -0.5 - 0.75 = -1.25.
  EXPECT_TRUE(run.out.starts_with(
      R"({"move":"constant","axis":"X","positions":[-1.25,0.75,-0.5],"vel":[2,-1.25],)"))
      << run.out;
}

// Gives the positions 0 to count - 1, one per line, so the number of tokens is known exactly.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i) + "\n";
  return text;
}

// The number is that of the positions kept, so texts of 1251 and 1300 lines bring the same
// warning.
constexpr std::string_view kCutWarning =
    "warning: the data holds more tokens than the scanner keeps; 1250 positions were read and "
    "the rest was cut\n";

TEST(FitWarnings, ADataTextCutByTheScanner) {
  const CliRun cut = RunCli(Fit({"--move", "constant"}), Lines(1300));
  EXPECT_EQ(cut.err, kCutWarning);
  EXPECT_EQ(cut.status, 0);
  EXPECT_EQ(cut.out, RunCli(Fit({"--move", "constant"}), Lines(1250)).out);
  // The limit from both sides: 1250 positions pass without a warning, and one more brings it, here
  // with --decimals.
  EXPECT_EQ(RunCli(Fit({}), Lines(1250)).err, "");
  EXPECT_EQ(RunCli(Fit({"--decimals"}), Lines(1251)).err, kCutWarning);
}

TEST(FitWarnings, ASubfileCutByTheScannerIsNamed) {
  const TempDir dir;
  const std::string doc = dir.Path() + "/long.adp";
  // Each record's text ends in a NUL, added as a character because a plain literal converted to a
  // string would lose it.
  WriteFile(doc, AdpHeader(2) + AdpRecord(0, 2, "0\n1\n2\n" + std::string(1, '\0')) +
                     AdpRecord(1, 2, Lines(1300) + '\0'));
  const CliRun run = RunCli(Fit({"--all", doc}));
  // Subfiles count from 0, so this is the second record; the short first one adds no warning.
  EXPECT_EQ(run.err, "subfile 1: " + std::string(kCutWarning));
  EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace kestrum::cli_test
