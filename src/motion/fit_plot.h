// The picture of a fit, as every front end draws it: the recorded positions
// as markers, the replay of the chosen values as a line, against the step,
// on axes with ticks at round values; and beside it the residual, the replay
// minus the recorded position, per step.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motion/fit_result.h"
#include "motion/move_type.h"
#include "motion/step_intervals.h"
#include "scan/positions.h"

namespace kestrum {

struct PlotAxis {
  double low = 0;  // the range drawn
  double high = 1;
  std::vector<double> ticks;        // the values that get a tick and a label, in order
  std::vector<std::string> labels;  // one per tick, in the general real format
};

struct FitPlot {
  std::string title;
  std::vector<double> recorded;  // the position recorded at each step, from step 0
  // One per recorded position, or none without a fit; may leave the float range.
  std::vector<float> replay;
  // Per recorded position, whether the replay reproduces it (ReproducedSteps);
  // none without a replay.
  std::vector<bool> reproduced;
  PlotAxis steps;      // 0 to the last step (at least 1)
  PlotAxis positions;  // the recorded range with a margin; the replay may leave it
  // Around 0, as far as the largest finite residual, but never further than
  // the recorded range spans; laid out only with a replay.
  PlotAxis residuals;
};

// The recorded positions and their replay under the title, with axes laid out
// and labelled with the separator, and the steps the replay reproduces, the
// positions written down as `recording` says (with `places` the decimals
// written for each, none for whole pixels); without positions the title
// alone, which says why.
FitPlot LaidOutPlot(std::string title, std::vector<double> recorded, std::vector<float> replay,
                    char separator = '.', std::span<const int> places = {},
                    Recording recording = Recording::kRounded);

// How a plot's title gives the deviation.
enum class DeviationText {
  kGeneralReal,  // "deviation 10.6218070983887", as the boxes write numbers
  kPixels,       // "deviation 10.6 px": PixelDeviation
};

// The plot of a fit, titled with the move type, the method and the deviation
// with the separator, after "HEADING: " when a heading is given, and with how
// many steps it reproduces: always where the deviation is in pixels (the
// window), for a best fit elsewhere (the command line's SVG).
FitPlot PlotOfFit(const Positions& positions, const FitResult& result, char separator,
                  std::string_view heading = {},
                  DeviationText deviation = DeviationText::kGeneralReal);

// Positions too few for the move type: the markers alone, titled with how many
// positions the move needs and how many it has: "frictioned move needs 3
// positions, has 2".
FitPlot PlotOfTooFewPositions(const Positions& positions, StoredMoveType move, char separator,
                              std::string_view heading = {});

inline FitPlot TitleOnlyPlot(std::string title) { return LaidOutPlot(std::move(title), {}, {}); }

// A deviation and its unit, to three significant digits but at most two
// decimals, and whole pixels below a million: "10.6 px", "0.5 px", "1235 px",
// "7.54E25 px"; "under 0.01 px" when it is not 0 but would be written so,
// "INF" when the replay left the float range.
std::string PixelDeviation(float deviation, char separator);

}  // namespace kestrum
