// The non-modal "Plot" window: the chart of the last Calculate and its
// "Save image..." button.
#pragma once

#include <QChartView>
#include <QPushButton>
#include <QWidget>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "ui/plot/motion_chart.h"
#include "motion/fit_plot.h"

namespace kestrum {

// A window of its own that stays above its owner; its controls go by the
// object names "plot_view" and "save_image_button".
class PlotWindow : public QWidget {
 public:
  PlotWindow(MessageBox& messages, FileDialogs& dialogs, QWidget& owner);

  void ShowMotion(const FitPlot& plot);
  // After a Calculate with too few positions: "more data needed", no curve.
  void ShowNoResult();
  // Asks for a file name, then writes the chart there as PNG or SVG.
  void SaveImage();

 private:
  MessageBox& messages_;
  FileDialogs& dialogs_;
  MotionChart* chart_;
  QChartView* view_;
  QPushButton* save_image_button_;
};

}  // namespace kestrum
