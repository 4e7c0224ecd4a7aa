// The plot of a fit: the recorded positions and the core's replay of the
// fitted values, captioned with the move type, the method and the deviation.
#pragma once

#include <cstdint>
#include <span>

#include "motion/fit_result.h"
#include "ui/plot/motion_plot.h"

namespace kestrum {

// The deviation in the general real format with the given separator, as the
// result boxes show numbers.
MotionPlot PlotOfFit(std::span<const int32_t> positions, const FitResult& result, char separator);
MotionPlot PlotOfFit(std::span<const double> positions, const DecimalFitResult& result,
                     char separator);

}  // namespace kestrum
