// The SVG document of many plots, written a piece at a time as the panels come.
#include "cli/svg_output.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/fit_report.h"
#include "motion/fit_plot.h"
#include "scan/read_positions.h"

namespace kestrum::cli_test {
namespace {

using cli::FitPositions;
using cli::FitReport;
using cli::GivesReport;
using cli::MoveChoice;
using cli::SvgOutput;
using cli::SvgPanelHeight;
using cli::SvgWriter;

// Plots of fits of 300 positions, with a title-only panel between them.
std::vector<FitPlot> ManyPlots() {
  // Integer division makes a curve that starts 0, 0, 0, 1, 2, 3, 5 and ends at 299 * 299 / 7 =
  // 12771, so the positions never step back.
  std::string text;
  for (int i = 0; i < 300; ++i) text += std::to_string(i * i / 7) + "\n";
  const std::optional<FitReport> report =
      FitPositions(ReadPositions(text, PositionReading::kWholePixels), MoveChoice{}, "X", {});
  std::vector<FitPlot> plots;
  // Indexes 4, 9, 14 and 19 become title-only panels, which leaves 16 plots with positions. The
  // height of 5920 expected below depends on this mix, and the title test needs the first plot to
  // have positions.
  for (int i = 0; i < 20; ++i) {
    plots.push_back(i % 5 == 4 ? TitleOnlyPlot("subfile: more data needed")
                               : PlotOfFit(report->positions, report->result, '.'));
  }
  return plots;
}

TEST(SvgWriterTest, HandsOnPiecesOfAbout64KiBThatMakeTheWholeDocument) {
  const std::vector<FitPlot> plots = ManyPlots();
  double height = 0;
  for (const FitPlot& plot : plots) height += SvgPanelHeight(!plot.recorded.empty());
  std::vector<std::string> pieces;
  // The height stands in the root tag, ahead of the panels, so the sum has to be known before the
  // first Add. The callback is given only a view, so each piece is copied to be joined later.
  SvgWriter svg(height, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  for (const FitPlot& plot : plots) svg.Add(plot);
  svg.Close();
  std::string whole;
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The last piece is whatever remains at Close, so only the upper bound of 65536 + 2048 = 67584
    // bytes holds for it.
    if (i + 1 < pieces.size()) {
      EXPECT_GE(pieces[i].size(), kPiece) << i;
    }
    EXPECT_LE(pieces[i].size(), kPiece + 2048) << i;
    whole += pieces[i];
  }
  // Five pieces or more means at least four full ones, over 262144 bytes, so the lower bound is
  // tested repeatedly.
  EXPECT_GT(pieces.size(), 4u);
  EXPECT_EQ(whole, SvgOutput(plots));
  EXPECT_NE(whole.find("height=\"5920.00\""), std::string::npos);
}

// A title that would run into the legend goes on two lines.
TEST(SvgOutputTest, BreaksOnlyATitleThatReachesTheLegend) {
  const std::string classic = "frictioned move, classic fit, deviation 28.1453094482422";
  const std::string best =
      "frictioned move, best fit, deviation 0.814872741699219, reproduces 49 of 59 steps";
  const std::string unbroken(90, 'x');
  // With a legend, the 56-character title stays on one line at y 24, while those of 81 and 76
  // characters break after their last comma, onto y 17 and 32. The 90 x's offer no place to break
  // and stay whole, as does the long title on a panel without positions.
  const struct {
    std::string title;
    bool with_positions;
    std::vector<std::string> lines;
  } cases[] = {
      {classic, true, {"y=\"24.00\" text-anchor=\"start\">" + classic + "<"}},
      {best,
       true,
       {"y=\"17.00\" text-anchor=\"start\">frictioned move, best fit, deviation "
        "0.814872741699219,<",
        "y=\"32.00\" text-anchor=\"start\">reproduces 49 of 59 steps<"}},
      {"subfile 12345: accelerated move, classic fit, deviation -1.23456789012345E-5",
       true,
       {"y=\"17.00\" text-anchor=\"start\">subfile 12345: accelerated move, classic fit,<",
        "y=\"32.00\" text-anchor=\"start\">deviation -1.23456789012345E-5<"}},
      {unbroken, true, {"y=\"24.00\" text-anchor=\"start\">" + unbroken + "<"}},
      {best, false, {"y=\"24.00\" text-anchor=\"start\">" + best + "<"}},
  };
  const FitPlot with_positions = ManyPlots().front();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    FitPlot plot = c.with_positions ? with_positions : TitleOnlyPlot("");
    plot.title = c.title;
    const std::string svg = SvgOutput({plot});
    // Each search starts from the previous match, so the lines must appear in the order listed.
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      at = svg.find("<text x=\"20.00\" " + line, at);
      ASSERT_NE(at, std::string::npos) << line;
    }
    // Starting one past the last match skips that match itself; another hit would be an extra
    // title line.
    EXPECT_EQ(svg.find("<text x=\"20.00\"", at + 1), std::string::npos);
  }
}

// The panels' heights are told before the fits are made.
TEST(GivesReportTest, TellsWhetherTheFitGivesAReport) {
  // These hold 0, 1, 2, 3 and 4 positions, to cover the counts around the smallest that can be
  // fitted.
  const std::string lines[] = {"", "5\n", "5\n7\n", "5\n7\n12\n", "5\n7\n12\n20\n"};
  const MoveChoice choices[] = {{false, MoveType::kFrictioned}, {false, MoveType::kAccelerated},
                                {false, MoveType::kConstant},   {false, StoredMoveType(-1)},
                                {false, StoredMoveType(9)},     {true, MoveType::kFrictioned}};
  for (const std::string& text : lines) {
    const Positions positions = ReadPositions(text, PositionReading::kWholePixels);
    for (const MoveChoice& choice : choices) {
      for (const FitMethod method : {FitMethod::kClassic, FitMethod::kBest}) {
        SCOPED_TRACE(text + " " + std::to_string(choice.move.Value()) +
                     (choice.pick_best ? " auto " : " ") + std::string(FitMethodName(method)));
        FitOptions options;
        options.method = method;
        // GivesReport sees only the count and the choice, not the method, so both methods must
        // agree with the same answer for each pair.
        EXPECT_EQ(GivesReport(positions.values.size(), choice),
                  FitPositions(positions, choice, "X", options).has_value());
      }
    }
  }
}

}  // namespace
}  // namespace kestrum::cli_test
