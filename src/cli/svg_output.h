// Plots of fits as one standalone SVG 1.1 document.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "motion/fit_plot.h"

namespace kestrum::cli {

// How tall the panel of a plot is: one with positions, or its title alone.
double SvgPanelHeight(bool with_positions);

// The panels stacked from top to bottom, each 640 wide: a plot with
// positions as markers, the replay as a line and the axes, or its title
// alone. LF line endings. The header, written first, holds the height of
// all the panels to come; the document goes to put in pieces of about
// 64 KiB as the panels are added, so a long one is never held whole.
class SvgWriter {
 public:
  SvgWriter(double height, std::function<void(std::string_view)> put);
  SvgWriter(const SvgWriter&) = delete;
  SvgWriter& operator=(const SvgWriter&) = delete;
  ~SvgWriter();

  // The next panel, below those before.
  void Add(const FitPlot& plot);
  // Ends the document and hands on what is left of it.
  void Close();

 private:
  class Text;

  std::unique_ptr<Text> text_;
  std::size_t panels_ = 0;
  double top_ = 0;
};

// The document of the plots as one text.
std::string SvgOutput(const std::vector<FitPlot>& plots);

}  // namespace kestrum::cli
