// Chart axes that show the core's ticks and labels. Qt's value axis writes
// its numbers itself, always with ".", and picks its own ticks.
#pragma once

#include <QCategoryAxis>
#include <QString>

#include "motion/fit_plot.h"

namespace kestrum {

QCategoryAxis* NewChartAxis(const QString& title, const char* name);

// The ticks with their labels, and a quarter tick more at either end, so that
// no marker is cut at the edge.
void ShowChartAxis(QCategoryAxis& axis, const PlotAxis& range);

}  // namespace kestrum
