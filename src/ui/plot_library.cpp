#include "ui/plot_library.h"

#include <QFile>
#include <QLibrary>

namespace kestrum {

// QLibrary leaves the library loaded when it goes, as the windows it made
// need it until the end.
PlotLibrary LoadPlotLibrary(const std::string& path) {
  QLibrary library(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!library.load()) return {nullptr, library.errorString().toStdString()};
  auto new_window = reinterpret_cast<NewPlotWindowFunction>(library.resolve(kNewPlotWindowSymbol));
  if (new_window == nullptr) return {nullptr, library.errorString().toStdString()};
  return {new_window, {}};
}

}  // namespace kestrum
