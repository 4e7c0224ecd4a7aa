// The plot window: made on the first Plot, placed beside this window, kept
// up with Calculate, and told when it is out of date.
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>

#include <vector>

#include "platform/application.h"
#include "platform/frame_placement.h"
#include "platform/image_formats.h"
#include "ui/main_window.h"
#include "ui/plot_library.h"
#include "ui/plot_placement.h"

namespace kestrum {
namespace {

// Client sizes: as the plot window is shown, and the least it is shrunk to
// to stay clear of the main window's controls.
const QSize kPlotSize(640, 480);
const QSize kLeastPlotSize(320, 240);

// ".png, .svg or .jpg", as offered.
std::string OfferedSuffixes() {
  const std::vector<ImageFormat> formats = OfferedImageFormats();
  std::string list;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) list += i + 1 == formats.size() ? " or " : ", ";
    list += "." + ImageSuffix(formats[i]).toStdString();
  }
  return list;
}

}  // namespace

bool MainWindow::PlotShown() const {
  return plot_window_ != nullptr && plot_window_->Window().isVisible();
}

void MainWindow::ShowPlot() {
  if (plot_window_ == nullptr && !CreatePlotWindow()) return;
  QWidget& window = plot_window_->Window();
  window.show();
  window.raise();
  window.activateWindow();
  CalculateReporting(ShortData::kPlotOnly);
}

bool MainWindow::CreatePlotWindow() {
  const PlotLibrary library = LoadPlotLibrary(Application::Instance().PlotLibrary());
  if (library.new_window == nullptr) {
    messages_.ShowMessage("Can't load the plot window: " + library.error);
    return false;
  }
  plot_window_ = library.new_window(*this, [this] { SavePlotImage(); });
  QWidget& window = plot_window_->Window();
  // Beside this window, or over the grid, which the plot stands in for; at
  // its own size each time it is shown.
  new FramePlacement(window, [this](const QMargins& frame) {
    const QRect outer = frameGeometry();
    const int grid_left = step_grid_->mapToGlobal(QPoint()).x();
    const QRect kept(outer.topLeft(), QPoint(grid_left - 1, outer.bottom()));
    return PlotWindowPlace(screen()->availableGeometry(), outer, kept, kPlotSize.grownBy(frame),
                           kLeastPlotSize.grownBy(frame));
  });
  // The commands' shortcuts work while the plot window is active too.
  for (const QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      if (!action->shortcut().isEmpty()) window.addAction(action);
    }
  }
  return true;
}

void MainWindow::DrawPlot(const FitPlot& plot) {
  const FitOptions options = ChosenFitOptions();
  plot_source_ = PlotSource{subfile_numbering_,       document_.CurrentIndex(),
                            document_.Current().text, document_.Current().move_type,
                            options.method,           options.recorded,
                            ChosenReading()};
  memo_edited_since_plot_ = false;
  plot_window_->ShowPlot(plot);
  UpdatePlotHint();
}

std::string MainWindow::PlotHeading() const {
  return "subfile " + std::to_string(document_.CurrentIndex());
}

// The memo is compared only after an edit was noted: the subfile shown since
// holds what it showed.
bool MainWindow::PlotIsCurrent() const {
  if (!plot_source_ || memo_edited_since_plot_) return false;
  const PlotSource& source = *plot_source_;
  const FitOptions options = ChosenFitOptions();
  return source.numbering == subfile_numbering_ && source.subfile == document_.CurrentIndex() &&
         source.move == document_.Current().move_type && source.method == options.method &&
         source.recorded == options.recorded && source.reading == ChosenReading() &&
         source.text == document_.Current().text;
}

void MainWindow::UpdatePlotHint() {
  if (plot_window_ == nullptr || !plot_source_) return;
  const QString subfile = QStringLiteral("subfile ") + QString::number(plot_source_->subfile);
  if (PlotIsCurrent()) {
    plot_window_->ShowHint({});
    plot_window_->Window().setWindowTitle(QStringLiteral("Plot: ") + subfile);
  } else {
    plot_window_->ShowHint(subfile +
                           QStringLiteral(" as last calculated: press Calculate (F9) to update"));
    plot_window_->Window().setWindowTitle(QStringLiteral("Plot: ") + subfile +
                                          QStringLiteral(" (as last calculated)"));
  }
}

void MainWindow::NoteMemoEdited() {
  document_.NoteTextEdited();
  if (memo_edited_since_plot_) return;
  memo_edited_since_plot_ = true;
  UpdatePlotHint();
}

void MainWindow::SavePlotImage() {
  const QString shown = QFile::decodeName(QByteArray::fromStdString(document_.DisplayName()));
  const std::string name = QFile::encodeName(QFileInfo(shown).completeBaseName()).toStdString();
  const std::optional<std::string> path =
      dialogs_.SaveImageFileName(document_.SavedFileName(), name);
  if (!path) return;
  const QString file = QFile::decodeName(QByteArray::fromStdString(*path));
  const std::optional<ImageFormat> format = ImageFormatOfName(file);
  if (!format) {
    messages_.ShowMessage("Can't save an image as " + QFileInfo(file).fileName().toStdString() +
                          ": choose a name ending in " + OfferedSuffixes());
    return;
  }
  if (!plot_window_->WriteImage(file, *format)) messages_.ShowMessage("Can't save to file");
}

}  // namespace kestrum
