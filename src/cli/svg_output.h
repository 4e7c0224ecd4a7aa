// Plots of fits as one standalone SVG 1.1 document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/fit_report.h"

namespace kestrum::cli {

// One panel: the recorded positions as markers, the replay of the fitted
// values as a line. Without positions the panel holds its title alone.
struct SvgPlot {
  std::string title;
  std::vector<double> recorded;
  std::vector<float> replay;  // one per recorded position; may leave the float range
};

// The title names the move type, the method and the deviation, after
// "HEADING: " when a heading is given.
SvgPlot PlotOf(const FitReport& report, std::string_view heading);
SvgPlot PlotOf(const DecimalFitReport& report, std::string_view heading);

// The panels stacked from top to bottom; LF line endings.
std::string SvgOutput(const std::vector<SvgPlot>& plots);

}  // namespace kestrum::cli
