// Plots of fits as one standalone SVG 1.1 document.
#pragma once

#include <string>
#include <vector>

#include "motion/fit_plot.h"

namespace kestrum::cli {

// The panels stacked from top to bottom, each 640 wide: a plot with
// positions as markers, the replay as a line and the axes, or its title
// alone. LF line endings.
std::string SvgOutput(const std::vector<FitPlot>& plots);

}  // namespace kestrum::cli
