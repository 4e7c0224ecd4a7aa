// The plot window drawn with Qt Charts: the motion chart, the residual panel
// under it, a hint above them while they are out of date, and "Save image...".
#pragma once

#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

#include "ui/plot/motion_chart.h"
#include "ui/plot/plot_window.h"
#include "ui/plot/residual_chart.h"

namespace kestrum {

// Its parts go by the object names "plot_window", "plot_hint", "plot_picture"
// (both views, as images show them), "plot_view", "residual_view" and
// "save_image_button". Esc closes it.
class ChartPlotWindow : public QWidget, public PlotWindow {
 public:
  ChartPlotWindow(QWidget& owner, std::function<void()> save_image);

  QWidget& Window() override { return *this; }
  void ShowPlot(const FitPlot& plot) override;
  void ShowHint(const QString& hint) override;
  bool WriteImage(const QString& path, ImageFormat format) override;

 private:
  // The two panels' plot areas start and end at the same x, so that a step
  // stands at one place in both. Laying the charts out is most of the time a
  // plot takes, so it is done again only when their sizes or their axes'
  // labels change.
  void AlignPlotAreas();

  // What the plot areas were last aligned for.
  struct Alignment {
    QList<QStringList> labels;
    QSizeF motion_size;
    QSizeF residual_size;
    bool residual_shown = false;
    bool operator==(const Alignment&) const = default;
  };
  Alignment CurrentAlignment();

  MotionChart* chart_;
  ResidualChart* residual_chart_;
  QLabel* hint_;
  QWidget* picture_;
  QChartView* view_;
  QChartView* residual_view_;
  QPushButton* save_image_button_;
  bool aligning_ = false;
  std::optional<Alignment> aligned_for_;
};

}  // namespace kestrum
