/*
 * Hosts the motion chart in a window of its own and saves its picture to a file. The window
 * switches between two states, a drawn motion and a title-only plot, and the save button is
 * enabled just in the first. Saving asks for a path, writes the chart view there and reports a
 * failure in a message.
 */
#include "ui/plot/plot_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/plot/plot_image.h"

namespace kestrum {

// Being a child of owner with the Qt::Window flag, it is a separate top-level window that is still
// deleted with its owner.
PlotWindow::PlotWindow(MessageBox& messages, FileDialogs& dialogs, QWidget& owner)
    : QWidget(&owner, Qt::Window),
      messages_(messages),
      dialogs_(dialogs),
      chart_(new MotionChart),
      view_(new QChartView(chart_, this)),
      save_image_button_(new QPushButton(QStringLiteral("Save image..."), this)) {
  setObjectName(QStringLiteral("plot_window"));
  setWindowTitle(QStringLiteral("Plot"));
  view_->setObjectName(QStringLiteral("plot_view"));
  view_->setRenderHint(QPainter::Antialiasing);
  save_image_button_->setObjectName(QStringLiteral("save_image_button"));
  connect(save_image_button_, &QPushButton::clicked, this, &PlotWindow::SaveImage);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_image_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addLayout(buttons);
  resize(640, 480);
  // Starts in the state without a result, so the button stays disabled until ShowMotion.
  ShowNoResult();
}

void PlotWindow::ShowMotion(const FitPlot& plot) {
  chart_->ShowPlot(plot);
  save_image_button_->setEnabled(true);
}

void PlotWindow::ShowNoResult() {
  chart_->ShowPlot(TitleOnlyPlot("more data needed"));
  save_image_button_->setEnabled(false);
}

void PlotWindow::SaveImage() {
  const std::optional<std::string> path = dialogs_.SaveImageFileName();
  // No path means there is nothing to save, so it ends without a message.
  if (!path) return;
  if (!WriteImage(*view_, QFile::decodeName(QByteArray::fromStdString(*path)))) {
    messages_.ShowMessage("Can't save to file");
  }
}

}  // namespace kestrum
