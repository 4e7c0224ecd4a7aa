// The picture of a fit, as every front end draws it: the recorded positions
// as markers, the replay of the chosen values as a line, against the step,
// on axes with ticks at round values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motion/fit_result.h"
#include "scan/positions.h"

namespace kestrum {

struct PlotAxis {
  double low = 0;  // the range drawn
  double high = 1;
  std::vector<double> ticks;  // the values that get a tick and a label, in order
};

struct FitPlot {
  std::string title;
  std::vector<double> recorded;  // the position recorded at each step, from step 0
  std::vector<float> replay;     // one per recorded position; may leave the float range
  PlotAxis steps;                // 0 to the last step (at least 1)
  PlotAxis positions;            // the recorded range with a margin; the replay may leave it
};

// The recorded positions and their replay under the title, with axes laid out
// for them; without positions the title alone, which says why.
FitPlot LaidOutPlot(std::string title, std::vector<double> recorded, std::vector<float> replay);

// The plot of a fit, titled with the move type, the method and the deviation
// in the general real format with the separator, after "HEADING: " when a
// heading is given.
FitPlot PlotOfFit(const Positions& positions, const FitResult& result, char separator,
                  std::string_view heading = {});

inline FitPlot TitleOnlyPlot(std::string title) { return LaidOutPlot(std::move(title), {}, {}); }

}  // namespace kestrum
