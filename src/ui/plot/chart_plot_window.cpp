/*
 * Stacks two charts over the same steps in one picture, with a hint above and a button below. A
 * new plot goes to both charts first, then settles what is visible, and last has the plot areas
 * lined up. A chart's resize reaches the same alignment through geometryChanged. The alignment
 * compares labels, sizes and visibility with those it last ran for and stops early when they are
 * equal.
 */
#include "ui/plot/chart_plot_window.h"

#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "ui/plot/plot_image.h"

namespace kestrum {
namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
// The residual panel's share of the height, against the motion chart's.
constexpr int kChartStretch = 5;
constexpr int kResidualStretch = 2;

QChartView* NewView(QChart* chart, const char* name, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1String(name));
  view->setRenderHint(QPainter::Antialiasing);
  // The markers are pictures drawn at their size.
  view->setRenderHint(QPainter::SmoothPixmapTransform);
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

}  // namespace

// The views are built from the charts and picture_, so those members must stay declared before the
// views. Each QChartView takes ownership of its chart, and the parent chain deletes the rest with
// the window.
ChartPlotWindow::ChartPlotWindow(QWidget& owner, std::function<void()> save_image)
    : QWidget(&owner, Qt::Window),
      chart_(new MotionChart),
      residual_chart_(new ResidualChart),
      hint_(new QLabel(this)),
      picture_(new QWidget(this)),
      view_(NewView(chart_, "plot_view", picture_)),
      residual_view_(NewView(residual_chart_, "residual_view", picture_)),
      save_image_button_(new QPushButton(QStringLiteral("Save image..."), this)) {
  setObjectName(QStringLiteral("plot_window"));
  setWindowTitle(QStringLiteral("Plot"));
  hint_->setObjectName(QStringLiteral("plot_hint"));
  hint_->setWordWrap(true);
  hint_->setTextFormat(Qt::PlainText);
  hint_->setFrameShape(QFrame::StyledPanel);
  hint_->setMargin(4);
  hint_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c0; color: black; }"));
  hint_->hide();
  picture_->setObjectName(QStringLiteral("plot_picture"));
  auto* panels = new QVBoxLayout(picture_);
  panels->setContentsMargins(0, 0, 0, 0);
  panels->setSpacing(0);
  panels->addWidget(view_, kChartStretch);
  panels->addWidget(residual_view_, kResidualStretch);
  save_image_button_->setObjectName(QStringLiteral("save_image_button"));
  connect(save_image_button_, &QPushButton::clicked, this, std::move(save_image));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_image_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint_);
  layout->addWidget(picture_, 1);
  layout->addLayout(buttons);
  resize(kClientWidth, kClientHeight);

  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  for (QChart* chart : {static_cast<QChart*>(chart_), static_cast<QChart*>(residual_chart_)}) {
    connect(chart, &QGraphicsWidget::geometryChanged, this, [this] { AlignPlotAreas(); });
  }
  // Starts out empty: no residual panel, and the button disabled until a plot has recorded
  // positions.
  ShowPlot(FitPlot{});
}

void ChartPlotWindow::ShowPlot(const FitPlot& plot) {
  chart_->ShowPlot(plot);
  residual_chart_->ShowPlot(plot);
  residual_view_->setVisible(!plot.replay.empty());
  save_image_button_->setEnabled(!plot.recorded.empty());
  AlignPlotAreas();
}

void ChartPlotWindow::ShowHint(const QString& hint) {
  hint_->setText(hint);
  hint_->setVisible(!hint.isEmpty());
}

// Passes picture_ alone, so the hint and the button stay out of the image. The kestrum:: is needed
// because this member hides the free function.
bool ChartPlotWindow::WriteImage(const QString& path, ImageFormat format) {
  return kestrum::WriteImage(*picture_, path, format);
}

ChartPlotWindow::Alignment ChartPlotWindow::CurrentAlignment() {
  Alignment alignment;
  for (QChart* chart : {static_cast<QChart*>(chart_), static_cast<QChart*>(residual_chart_)}) {
    for (QAbstractAxis* axis : chart->axes()) {
      // The cast holds only while both charts use nothing but QCategoryAxis axes.
      alignment.labels << static_cast<QCategoryAxis*>(axis)->categoriesLabels();
    }
  }
  alignment.motion_size = chart_->size();
  alignment.residual_size = residual_chart_->size();
  // isVisible would be false until the window itself is shown; isVisibleTo tells whether the panel
  // would appear with it.
  alignment.residual_shown = residual_view_->isVisibleTo(this);
  return alignment;
}

// Each chart lays itself out first; then both take the narrower span.
void ChartPlotWindow::AlignPlotAreas() {
  // Stops a nested call that geometryChanged may make during the layout below.
  if (aligning_) return;
  const Alignment alignment = CurrentAlignment();
  if (alignment == aligned_for_) return;
  aligned_for_ = alignment;
  aligning_ = true;
  QChart* charts[] = {chart_, residual_chart_};
  for (QChart* chart : charts) {
    // An empty rectangle drops the area fixed last time, so the layout measures afresh what the
    // current labels need.
    chart->setPlotArea({});
    chart->layout()->activate();
  }
  if (residual_view_->isVisibleTo(this)) {
    const QRectF motion = chart_->plotArea();
    const QRectF residual = residual_chart_->plotArea();
    // Areas of 60 to 620 and 45 to 610 both become 60 to 610; each chart keeps its own top and
    // height.
    const double left = std::max(motion.left(), residual.left());
    const double right = std::min(motion.right(), residual.right());
    for (QChart* chart : charts) {
      const QRectF area = chart->plotArea();
      chart->setPlotArea(QRectF(left, area.top(), right - left, area.height()));
    }
  }
  aligning_ = false;
}

}  // namespace kestrum
