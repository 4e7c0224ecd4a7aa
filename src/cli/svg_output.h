// Plots of fits as one standalone SVG 1.1 document.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "motion/fit_plot.h"

namespace kestrum::cli {

// The panels stacked from top to bottom, each 640 wide: a plot with
// positions as markers, the replay as a line and the axes, or its title
// alone. LF line endings. The document goes to put in pieces of about
// 64 KiB as the panels are written, so a long one is never held whole.
void WriteSvg(const std::vector<FitPlot>& plots,
              const std::function<void(std::string_view)>& put);

// The same document as one text.
std::string SvgOutput(const std::vector<FitPlot>& plots);

}  // namespace kestrum::cli
