#include "ui/plot/motion_chart.h"

#include <QList>
#include <QPointF>

#include <cmath>


namespace kestrum {
namespace {

template <class Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QLatin1String(name));
  return object;
}

QValueAxis* NewAxis(const QString& title, const char* name) {
  auto* axis = Named(new QValueAxis, name);
  axis->setTitleText(title);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setLabelFormat(QStringLiteral("%g"));
  return axis;
}

// The plot's ticks, and a quarter tick more at either end, so that no marker
// is cut at the edge. The interval goes first: a wide range with the old,
// finer interval would lay out a great many ticks.
void SetRange(QValueAxis& axis, const PlotAxis& range) {
  const double tick = range.ticks.size() > 1 ? range.ticks[1] - range.ticks[0] : 1;
  axis.setTickInterval(tick);
  axis.setTickAnchor(range.ticks.empty() ? 0 : range.ticks.front());
  axis.setRange(range.low - tick / 4, range.high + tick / 4);
}

// Points at steps 0, 1, ...; a replay that left the float range has no
// point there.
template <typename Value>
QList<QPointF> StepPoints(const std::vector<Value>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t step = 0; step < values.size(); ++step) {
    if (std::isfinite(values[step])) {
      points.append({static_cast<double>(step), static_cast<double>(values[step])});
    }
  }
  return points;
}

}  // namespace

MotionChart::MotionChart()
    : recorded_series_(Named(new QScatterSeries, "recorded_series")),
      replay_series_(Named(new QLineSeries, "replay_series")),
      step_axis_(NewAxis(QStringLiteral("step"), "step_axis")),
      position_axis_(NewAxis(QStringLiteral("position"), "position_axis")) {
  setObjectName(QStringLiteral("motion_chart"));
  replay_series_->setName(QStringLiteral("replay"));
  replay_series_->setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2));
  recorded_series_->setName(QStringLiteral("recorded"));
  recorded_series_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  recorded_series_->setMarkerSize(9);
  recorded_series_->setColor(QColor(0xf0, 0x8c, 0x1e));
  recorded_series_->setBorderColor(QColor(0x80, 0x40, 0x00));
  // The markers above the line, so both stay visible where they meet.
  addSeries(replay_series_);
  addSeries(recorded_series_);
  addAxis(step_axis_, Qt::AlignBottom);
  addAxis(position_axis_, Qt::AlignLeft);
  for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(replay_series_),
                                  static_cast<QAbstractSeries*>(recorded_series_)}) {
    series->attachAxis(step_axis_);
    series->attachAxis(position_axis_);
  }
  legend()->setAlignment(Qt::AlignBottom);
  legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  QFont caption = titleFont();
  caption.setPointSizeF(caption.pointSizeF() * 1.25);
  caption.setBold(true);
  setTitleFont(caption);
  ShowPlot(TitleOnlyPlot({}));
}

void MotionChart::ShowPlot(const FitPlot& plot) {
  setTitle(QString::fromLatin1(plot.title.data(), static_cast<qsizetype>(plot.title.size())));
  recorded_series_->replace(StepPoints(plot.recorded));
  replay_series_->replace(StepPoints(plot.replay));
  SetRange(*step_axis_, plot.steps);
  SetRange(*position_axis_, plot.positions);
}

}  // namespace kestrum
