// The plot library's export, looked up by name once the library is loaded.
#include "ui/plot/chart_plot_window.h"

extern "C" __attribute__((visibility("default"))) kestrum::PlotWindow* kestrum_new_plot_window(
    QWidget& owner, std::function<void()> save_image) {
  return new kestrum::ChartPlotWindow(owner, std::move(save_image));
}

// The export has the type the loader casts it to.
static_assert(std::is_same_v<decltype(&kestrum_new_plot_window), kestrum::NewPlotWindowFunction>);
