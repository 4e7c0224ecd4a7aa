// The small panel under the motion chart: the replay minus the recorded
// position at each step, the steps it does not reproduce in red.
#pragma once

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>

#include "motion/fit_plot.h"

namespace kestrum {

// Its series and axes go by object names: "residual_series",
// "wrong_residual_series", "residual_step_axis", "residual_axis".
class ResidualChart : public QChart {
 public:
  ResidualChart();

  void ShowPlot(const FitPlot& plot);

 private:
  QLineSeries* residual_series_;
  QScatterSeries* wrong_series_;
  QCategoryAxis* step_axis_;
  QCategoryAxis* residual_axis_;
};

}  // namespace kestrum
