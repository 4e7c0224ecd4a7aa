// The "Plot" window as the main window sees it. It lives in a library of its
// own, loaded on the first Plot, so that start-up loads none of Qt Charts.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "motion/fit_plot.h"
#include "platform/image_formats.h"

namespace kestrum {

class PlotWindow {
 public:
  virtual ~PlotWindow() = default;

  // The top-level window; its owner shows, places and deletes it.
  virtual QWidget& Window() = 0;
  virtual void ShowPlot(const FitPlot& plot) = 0;
  // A line above the plot, for when it is out of date; empty hides it.
  virtual void ShowHint(const QString& hint) = 0;
  // The plot and its residual panel as the window draws them; false when the
  // file cannot be written.
  virtual bool WriteImage(const QString& path, ImageFormat format) = 0;
};

// The plot library's one export, named kNewPlotWindowSymbol: a window owned
// by owner, whose "Save image..." button runs save_image.
using NewPlotWindowFunction = PlotWindow* (*)(QWidget& owner, std::function<void()> save_image);
inline constexpr char kNewPlotWindowSymbol[] = "kestrum_new_plot_window";

}  // namespace kestrum
