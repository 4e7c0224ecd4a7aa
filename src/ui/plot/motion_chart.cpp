#include "ui/plot/motion_chart.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QPen>

#include <algorithm>

#include "ui/plot/chart_axis.h"
#include "ui/plot/chart_points.h"
#include "ui/plot/marker_image.h"

namespace kestrum {
namespace {

const QColor kRecordedFill(0xf0, 0x8c, 0x1e);
const QColor kRecordedBorder(0x80, 0x40, 0x00);
const QColor kReplayColour(0x1f, 0x4f, 0xaf);
const QColor kWrongColour(0xd0, 0x10, 0x10);

// Markers take this share of a step's width, between these sizes in pixels.
constexpr double kMarkerShare = 0.7;
constexpr double kSmallestMarker = 3;
constexpr double kLargestMarker = 8;
// A ring around a wrong step stands clear of its marker.
constexpr double kRingGrowth = 6;
// Outlines as shares of the diameter: a pixel on the largest marker, two on
// a ring around it.
constexpr double kMarkerOutline = 1 / kLargestMarker;
constexpr double kRingOutline = 2 / (kLargestMarker + kRingGrowth);
// The chart's layout keeps this much of its width beside the title.
constexpr double kTitleInset = 24;

template <class Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QLatin1String(name));
  return object;
}

// A quarter larger, and bold; the font may be sized in pixels or in points.
QFont CaptionFont(QFont font) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * 5 / 4);
  } else {
    font.setPointSizeF(font.pointSizeF() * 1.25);
  }
  font.setBold(true);
  return font;
}

}  // namespace

MotionChart::MotionChart()
    : recorded_series_(Named(new QScatterSeries, "recorded_series")),
      replay_series_(Named(new QLineSeries, "replay_series")),
      wrong_series_(Named(new QScatterSeries, "wrong_series")),
      step_axis_(NewChartAxis(QStringLiteral("step"), "step_axis")),
      position_axis_(NewChartAxis(QStringLiteral("position"), "position_axis")) {
  setObjectName(QStringLiteral("motion_chart"));
  recorded_series_->setName(QStringLiteral("recorded"));
  recorded_series_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  recorded_series_->setColor(kRecordedFill);
  recorded_series_->setBorderColor(kRecordedBorder);
  recorded_series_->setLightMarker(CircleMarker(kRecordedFill, kRecordedBorder, kMarkerOutline));
  replay_series_->setName(QStringLiteral("replay"));
  replay_series_->setPen(QPen(kReplayColour, 1.5));
  wrong_series_->setName(QStringLiteral("not reproduced"));
  wrong_series_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  wrong_series_->setBrush(Qt::NoBrush);
  wrong_series_->setPen(QPen(kWrongColour, 2));
  wrong_series_->setBorderColor(kWrongColour);
  wrong_series_->setLightMarker(CircleMarker(Qt::NoBrush, kWrongColour, kRingOutline));
  // Each series is drawn over the ones added before it: the line over the
  // markers, the rings over both.
  for (QXYSeries* series :
       std::initializer_list<QXYSeries*>{recorded_series_, replay_series_, wrong_series_}) {
    addSeries(series);
  }
  addAxis(step_axis_, Qt::AlignBottom);
  addAxis(position_axis_, Qt::AlignLeft);
  for (QAbstractSeries* series : this->series()) {
    series->attachAxis(step_axis_);
    series->attachAxis(position_axis_);
  }
  legend()->setAlignment(Qt::AlignBottom);
  // The line as a line; markers at the legend's size, not at their own.
  legend()->setMarkerShape(QLegend::MarkerShapeCircle);
  legend()->markers(replay_series_).front()->setShape(QLegend::MarkerShapeFromSeries);
  QLegendMarker& ring = *legend()->markers(wrong_series_).front();
  ring.setPen(QPen(kWrongColour, 2));
  ring.setBrush(Qt::NoBrush);
  setTitleFont(CaptionFont(titleFont()));
  connect(this, &QChart::plotAreaChanged, this, [this] { ScaleMarkers(); });
  setMargins(QMargins(4, 4, 4, 0));
  ShowPlot(FitPlot{});
}

void MotionChart::ShowPlot(const FitPlot& plot) {
  // The model's texts are 8-bit; numbers and names need nothing beyond Latin-1.
  full_title_ = QString::fromLatin1(plot.title.data(), static_cast<qsizetype>(plot.title.size()));
  FitTitle();
  steps_ = plot.recorded.size();
  recorded_series_->replace(StepPoints(plot.recorded));
  replay_series_->replace(StepPoints(plot.replay));
  wrong_series_->replace(StepPoints(plot.recorded, [&plot](std::size_t step) {
    return step < plot.reproduced.size() && !plot.reproduced[step];
  }));
  ShowChartAxis(*step_axis_, plot.steps);
  ShowChartAxis(*position_axis_, plot.positions);
  const bool has_points = !plot.recorded.empty();
  step_axis_->setVisible(has_points);
  position_axis_->setVisible(has_points);
  legend()->setVisible(has_points);
  // Only what is drawn is named.
  legend()->markers(replay_series_).front()->setVisible(!plot.replay.empty());
  legend()->markers(wrong_series_).front()->setVisible(wrong_series_->count() > 0);
  // The legend lays out a marker shown again only when told to.
  legend()->layout()->invalidate();
  ScaleMarkers();
}

void MotionChart::resizeEvent(QGraphicsSceneResizeEvent* event) {
  QChart::resizeEvent(event);
  FitTitle();
}

void MotionChart::FitTitle() {
  const QFontMetricsF metrics(titleFont());
  const qreal room = size().width() - margins().left() - margins().right() - kTitleInset;
  QString title = full_title_;
  if (metrics.horizontalAdvance(full_title_) > room) {
    for (qsizetype comma = full_title_.lastIndexOf(QLatin1String(", ")); comma > 0;
         comma = full_title_.lastIndexOf(QLatin1String(", "), comma - 1)) {
      const QString first = full_title_.left(comma + 1);
      if (metrics.horizontalAdvance(first) <= room) {
        title = QLatin1String("<center>") + first.toHtmlEscaped() + QLatin1String("<br>") +
                full_title_.mid(comma + 2).toHtmlEscaped() + QLatin1String("</center>");
        break;
      }
    }
  }
  if (title != this->title()) setTitle(title);
}

// A plot area being laid out again is empty for a moment.
void MotionChart::ScaleMarkers() {
  if (plotArea().isEmpty()) return;
  const double step_width =
      plotArea().width() / static_cast<double>(std::max<std::size_t>(steps_, 1));
  const double size = std::clamp(step_width * kMarkerShare, kSmallestMarker, kLargestMarker);
  if (size == recorded_series_->markerSize()) return;
  recorded_series_->setMarkerSize(size);
  wrong_series_->setMarkerSize(size + kRingGrowth);
}

}  // namespace kestrum
