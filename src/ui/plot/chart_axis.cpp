/*
 * Builds chart axes with caller-supplied labels and refills the same axis for each new range, so
 * series attached to it stay attached.
 */
#include "ui/plot/chart_axis.h"

namespace kestrum {

QCategoryAxis* NewChartAxis(const QString& title, const char* name) {
  auto* axis = new QCategoryAxis;
  axis->setObjectName(QLatin1String(name));
  axis->setTitleText(title);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

// A category ends at its tick; the first one starts at the range's low end.
void ShowChartAxis(QCategoryAxis& axis, const PlotAxis& range) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  // Ticks 0, 10, 20 over 0 to 20 give a range of -2.5 to 22.5; with fewer than two ticks the
  // spacing counts as 1.
  const double tick = range.ticks.size() > 1 ? range.ticks[1] - range.ticks[0] : 1;
  const double low = range.low - tick / 4;
  const double high = range.high + tick / 4;
  axis.setRange(low, high);
  axis.setStartValue(low);
  for (std::size_t i = 0; i < range.ticks.size() && i < range.labels.size(); ++i) {
    axis.append(
        QString::fromLatin1(range.labels[i].data(), static_cast<qsizetype>(range.labels[i].size())),
        range.ticks[i]);
  }
}

}  // namespace kestrum
