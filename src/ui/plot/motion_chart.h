// The chart of one motion: recorded positions as markers, the replay as a
// line, against the step.
#pragma once

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "motion/fit_plot.h"

namespace kestrum {

// Its series and axes go by object names: "recorded_series", "replay_series",
// "step_axis", "position_axis".
class MotionChart : public QChart {
 public:
  MotionChart();

  // Draws the plot as the core lays it out.
  void ShowPlot(const FitPlot& plot);

 private:
  QScatterSeries* recorded_series_;
  QLineSeries* replay_series_;
  QValueAxis* step_axis_;
  QValueAxis* position_axis_;
};

}  // namespace kestrum
