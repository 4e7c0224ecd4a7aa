// The chart of one motion: recorded positions as markers, the replay as a
// line over them and the steps it does not reproduce ringed, against the step.
#pragma once

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsSceneResizeEvent>
#include <QLineSeries>
#include <QScatterSeries>
#include <QString>

#include <cstddef>

#include "motion/fit_plot.h"

namespace kestrum {

// Its series and axes go by object names: "recorded_series", "replay_series",
// "wrong_series", "step_axis", "position_axis".
class MotionChart : public QChart {
 public:
  MotionChart();

  // Draws the plot as the core lays it out; without a replay the recorded
  // positions alone.
  void ShowPlot(const FitPlot& plot);

 protected:
  void resizeEvent(QGraphicsSceneResizeEvent* event) override;

 private:
  // Qt Charts elides a title wider than the chart: a long one is broken
  // after the last ", " that leaves its first line narrow enough.
  void FitTitle();

  // As wide as a step is on the screen, within limits: a long recording
  // would otherwise draw as a solid band.
  void ScaleMarkers();

  QScatterSeries* recorded_series_;
  QLineSeries* replay_series_;
  QScatterSeries* wrong_series_;
  QCategoryAxis* step_axis_;
  QCategoryAxis* position_axis_;
  std::size_t steps_ = 0;
  QString full_title_;
};

}  // namespace kestrum
