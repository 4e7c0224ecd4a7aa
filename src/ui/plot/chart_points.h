// Chart points from the plot model's per-step values.
#pragma once

#include <QList>
#include <QPointF>

#include <cmath>
#include <cstddef>
#include <vector>

namespace kestrum {

// Points at steps 0, 1, ... of the values the filter keeps; a value outside
// the float range has no point.
template <typename Value, typename Keep>
QList<QPointF> StepPoints(const std::vector<Value>& values, Keep keep) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t step = 0; step < values.size(); ++step) {
    const double value = static_cast<double>(values[step]);
    if (std::isfinite(value) && keep(step)) points.append({static_cast<double>(step), value});
  }
  return points;
}

template <typename Value>
QList<QPointF> StepPoints(const std::vector<Value>& values) {
  return StepPoints(values, [](std::size_t) { return true; });
}

}  // namespace kestrum
