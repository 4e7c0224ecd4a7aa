// SVG written by hand: a few elements with fixed attributes, numbers in a
// locale-free fixed format, no text that needs escaping.
#include "cli/svg_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "text/real_format.h"

namespace kestrum::cli {
namespace {

// Every panel is this wide; its plot area spans [kLeft, kRight] x [kTop, kBottom].
constexpr std::string_view kWidth = "640";
constexpr double kPanelHeight = 360;
constexpr double kTitleOnlyHeight = 40;
constexpr double kLeft = 80;
constexpr double kRight = 620;
constexpr double kTop = 40;
constexpr double kBottom = 310;
constexpr std::string_view kPlotArea = R"(x="80" y="40" width="540" height="270")";
// Replayed points far outside the panel are pulled in to keep renderers
// within their ranges; the clip hides them either way.
constexpr double kFarOutside = 10000;

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  out.append(buffer, end.ptr);
}

// Maps [low, high] onto [from, to].
struct Scale {
  double low;
  double high;
  double from;
  double to;
  double operator()(double value) const {
    return from + (value - low) / (high - low) * (to - from);
  }
};

void AppendText(std::string& out, double x, double y, std::string_view anchor,
                std::string_view text, std::string_view extra = {}) {
  out += "<text x=\"";
  AppendNumber(out, x);
  out += "\" y=\"";
  AppendNumber(out, y);
  out.append("\" text-anchor=\"").append(anchor).append("\"").append(extra).append(">");
  out.append(text).append("</text>\n");
}

void AppendLine(std::string& out, double x1, double y1, double x2, double y2) {
  out += "<line x1=\"";
  AppendNumber(out, x1);
  out += "\" y1=\"";
  AppendNumber(out, y1);
  out += "\" x2=\"";
  AppendNumber(out, x2);
  out += "\" y2=\"";
  AppendNumber(out, y2);
  out += "\" stroke=\"black\"/>\n";
}

void AppendAxes(std::string& out, const FitPlot& plot, const Scale& x, const Scale& y) {
  AppendLine(out, kLeft, kBottom, kRight, kBottom);
  AppendLine(out, kLeft, kTop, kLeft, kBottom);
  for (const double tick : plot.steps.ticks) {
    AppendLine(out, x(tick), kBottom, x(tick), kBottom + 5);
    AppendText(out, x(tick), kBottom + 18, "middle", FormatReal(tick, '.'));
  }
  for (const double tick : plot.positions.ticks) {
    AppendLine(out, kLeft - 5, y(tick), kLeft, y(tick));
    AppendText(out, kLeft - 8, y(tick) + 4, "end", FormatReal(tick, '.'));
  }
  AppendText(out, (kLeft + kRight) / 2, kBottom + 38, "middle", "step");
  AppendText(out, 16, (kTop + kBottom) / 2, "middle", "position",
             R"svg( transform="rotate(-90 16 175)")svg");
}

void AppendMarkers(std::string& out, const FitPlot& plot, const Scale& x, const Scale& y) {
  for (std::size_t k = 0; k < plot.recorded.size(); ++k) {
    out += "<circle cx=\"";
    AppendNumber(out, x(static_cast<double>(k)));
    out += "\" cy=\"";
    AppendNumber(out, y(plot.recorded[k]));
    out += "\" r=\"3\" class=\"recorded\" fill=\"none\" stroke=\"#1f5fbf\"/>\n";
  }
}

// One polyline per run of finite replayed positions.
void AppendReplay(std::string& out, const FitPlot& plot, const Scale& x, const Scale& y,
                  std::string_view clip) {
  bool open = false;
  for (std::size_t k = 0; k < plot.replay.size(); ++k) {
    const double value = plot.replay[k];
    if (!std::isfinite(value)) {
      if (open) out += "\"/>\n";
      open = false;
      continue;
    }
    out += open ? " " : "<polyline fill=\"none\" stroke=\"#c03020\" clip-path=\"url(#";
    if (!open) out.append(clip).append(")\" points=\"");
    open = true;
    AppendNumber(out, x(static_cast<double>(k)));
    out += ',';
    AppendNumber(out, std::clamp(y(value), kTop - kFarOutside, kBottom + kFarOutside));
  }
  if (open) out += "\"/>\n";
}

void AppendLegend(std::string& out) {
  out += R"(<circle cx="486" cy="20" r="3" fill="none" stroke="#1f5fbf"/>)";
  out += "\n";
  AppendText(out, 494, 24, "start", "recorded");
  out += R"(<line x1="556" y1="20" x2="576" y2="20" stroke="#c03020"/>)";
  out += "\n";
  AppendText(out, 580, 24, "start", "replay");
}

void AppendPanel(std::string& out, const FitPlot& plot, std::size_t index, double top) {
  out += "<g transform=\"translate(0 ";
  AppendNumber(out, top);
  out += ")\">\n";
  AppendText(out, 20, 24, "start", plot.title);
  if (!plot.recorded.empty()) {
    AppendLegend(out);
    const Scale x{plot.steps.low, plot.steps.high, kLeft, kRight};
    const Scale y{plot.positions.low, plot.positions.high, kBottom, kTop};
    const std::string clip = "plot" + std::to_string(index);
    out.append("<clipPath id=\"").append(clip).append("\"><rect ").append(kPlotArea);
    out += "/></clipPath>\n";
    AppendAxes(out, plot, x, y);
    AppendReplay(out, plot, x, y, clip);
    AppendMarkers(out, plot, x, y);
  }
  out += "</g>\n";
}

double PanelHeight(const FitPlot& plot) {
  return plot.recorded.empty() ? kTitleOnlyHeight : kPanelHeight;
}

}  // namespace

std::string SvgOutput(const std::vector<FitPlot>& plots) {
  double height = 0;
  for (const FitPlot& plot : plots) height += PanelHeight(plot);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out.append(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")").append(kWidth);
  out += "\" height=\"";
  AppendNumber(out, height);
  out.append("\" viewBox=\"0 0 ").append(kWidth).append(" ");
  AppendNumber(out, height);
  out += "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  out.append("<rect width=\"").append(kWidth).append("\" height=\"");
  AppendNumber(out, height);
  out += "\" fill=\"white\"/>\n";
  double top = 0;
  for (std::size_t i = 0; i < plots.size(); ++i) {
    AppendPanel(out, plots[i], i, top);
    top += PanelHeight(plots[i]);
  }
  out += "</svg>\n";
  return out;
}

}  // namespace kestrum::cli
