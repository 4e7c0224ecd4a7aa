// The plot window's library, loaded on the first Plot and kept for the rest
// of the run.
#pragma once

#include <string>

#include "ui/plot/plot_window.h"

namespace kestrum {

struct PlotLibrary {
  NewPlotWindowFunction new_window = nullptr;  // null when it could not be loaded
  std::string error;                           // then the loader's reason
};

// The library at path, in the file system's encoding.
PlotLibrary LoadPlotLibrary(const std::string& path);

}  // namespace kestrum
