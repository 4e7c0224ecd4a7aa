/*
 * Draws the replay's error at each step as a line, with red dots on the steps the replay misses.
 * The constructor builds the series and axes once and ties them together; ShowPlot then just
 * replaces the points and axis ranges. Both series are fed from the same residuals, so each dot
 * lies on the line.
 */
#include "ui/plot/residual_chart.h"

#include <QPen>

#include <cstddef>
#include <vector>

#include "ui/plot/chart_axis.h"
#include "ui/plot/chart_points.h"
#include "ui/plot/marker_image.h"

namespace kestrum {
namespace {

const QColor kResidualColour(0x1f, 0x4f, 0xaf);
const QColor kWrongColour(0xd0, 0x10, 0x10);
constexpr double kWrongMarker = 6;
// Beyond this many steps the line's own points would merge into a band.
constexpr std::size_t kMostPointsShown = 120;

// Names an object and hands it back with its own type, so that the constructor can name the series
// within its initializer list.
template <class Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QLatin1String(name));
  return object;
}

// Replay minus recorded, so a replay at 12.5 over a recorded 10 gives 2.5, and a negative value
// means the replay lies below the recording.
std::vector<double> Residuals(const FitPlot& plot) {
  std::vector<double> residuals;
  residuals.reserve(plot.replay.size());
  // Stops at the shorter of the two lists; without a replay the result is empty.
  for (std::size_t k = 0; k < plot.replay.size() && k < plot.recorded.size(); ++k) {
    residuals.push_back(static_cast<double>(plot.replay[k]) - plot.recorded[k]);
  }
  return residuals;
}

}  // namespace

ResidualChart::ResidualChart()
    : residual_series_(Named(new QLineSeries, "residual_series")),
      wrong_series_(Named(new QScatterSeries, "wrong_residual_series")),
      step_axis_(NewChartAxis({}, "residual_step_axis")),
      residual_axis_(NewChartAxis(QStringLiteral("residual"), "residual_axis")) {
  setObjectName(QStringLiteral("residual_chart"));
  residual_series_->setPen(QPen(kResidualColour, 1));
  wrong_series_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  wrong_series_->setMarkerSize(kWrongMarker);
  wrong_series_->setColor(kWrongColour);
  wrong_series_->setPen(QPen(Qt::NoPen));
  wrong_series_->setLightMarker(CircleMarker(kWrongColour, kWrongColour, 0));
  // The chart takes ownership of the series and axes. They must be added to it before attachAxis
  // can link them, and the dots are added second so that they lie over the line.
  addSeries(residual_series_);
  addSeries(wrong_series_);
  addAxis(step_axis_, Qt::AlignBottom);
  addAxis(residual_axis_, Qt::AlignLeft);
  for (QAbstractSeries* series : this->series()) {
    series->attachAxis(step_axis_);
    series->attachAxis(residual_axis_);
  }
  legend()->hide();
  // The steps are labelled in the chart above.
  step_axis_->setLabelsVisible(false);
  setTitle(QStringLiteral("residual: replay \u2212 recorded, in pixels"));
  setMargins(QMargins(4, 0, 4, 0));
  ShowPlot(FitPlot{});
}

void ResidualChart::ShowPlot(const FitPlot& plot) {
  const std::vector<double> residuals = Residuals(plot);
  // At 120 steps the points still show; at 121 only the line is left.
  residual_series_->setPointsVisible(residuals.size() <= kMostPointsShown);
  residual_series_->replace(StepPoints(residuals));
  // Picks the steps marked as not reproduced. A step past the end of that list is not counted as
  // wrong, and the test keeps the index in range.
  wrong_series_->replace(StepPoints(residuals, [&plot](std::size_t step) {
    return step < plot.reproduced.size() && !plot.reproduced[step];
  }));
  ShowChartAxis(*step_axis_, plot.steps);
  ShowChartAxis(*residual_axis_, plot.residuals);
}

}  // namespace kestrum
