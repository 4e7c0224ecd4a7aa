// SVG written by hand: a few elements with fixed attributes, numbers in a
// locale-free fixed format, no text that needs escaping.
#include "cli/svg_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "text/real_format.h"
#include "motion/replay.h"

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
constexpr int kTickTarget = 6;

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

// A step of 1, 2 or 5 times a power of ten giving about kTickTarget ticks.
double TickStep(double range, bool whole) {
  const double raw = range / kTickTarget;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power * 10;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= power * factor) {
      step = power * factor;
      break;
    }
  }
  return whole ? std::max(step, 1.0) : step;
}

std::vector<double> Ticks(double low, double high, bool whole) {
  const double step = TickStep(high - low, whole);
  std::vector<double> ticks;
  for (double k = std::ceil(low / step); k * step <= high; ++k) ticks.push_back(k * step);
  return ticks;
}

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

void AppendAxes(std::string& out, const Scale& x, const Scale& y, std::size_t steps) {
  AppendLine(out, kLeft, kBottom, kRight, kBottom);
  AppendLine(out, kLeft, kTop, kLeft, kBottom);
  for (const double tick : Ticks(0, static_cast<double>(steps), true)) {
    AppendLine(out, x(tick), kBottom, x(tick), kBottom + 5);
    AppendText(out, x(tick), kBottom + 18, "middle", FormatReal(tick, '.'));
  }
  for (const double tick : Ticks(y.low, y.high, false)) {
    AppendLine(out, kLeft - 5, y(tick), kLeft, y(tick));
    AppendText(out, kLeft - 8, y(tick) + 4, "end", FormatReal(tick, '.'));
  }
  AppendText(out, (kLeft + kRight) / 2, kBottom + 38, "middle", "step");
  AppendText(out, 16, (kTop + kBottom) / 2, "middle", "position",
             R"svg( transform="rotate(-90 16 175)")svg");
}

void AppendMarkers(std::string& out, const SvgPlot& plot, const Scale& x, const Scale& y) {
  for (std::size_t k = 0; k < plot.recorded.size(); ++k) {
    out += "<circle cx=\"";
    AppendNumber(out, x(static_cast<double>(k)));
    out += "\" cy=\"";
    AppendNumber(out, y(plot.recorded[k]));
    out += "\" r=\"3\" class=\"recorded\" fill=\"none\" stroke=\"#1f5fbf\"/>\n";
  }
}

// One polyline per run of finite replayed positions.
void AppendReplay(std::string& out, const SvgPlot& plot, const Scale& x, const Scale& y,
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

// The recorded range with a margin; a motion that never moves gets one of its own.
Scale PositionScale(const std::vector<double>& recorded) {
  const auto [low, high] = std::minmax_element(recorded.begin(), recorded.end());
  const double margin = *high > *low ? (*high - *low) * 0.05 : 1;
  return {*low - margin, *high + margin, kBottom, kTop};
}

void AppendLegend(std::string& out) {
  out += R"(<circle cx="486" cy="20" r="3" fill="none" stroke="#1f5fbf"/>)";
  out += "\n";
  AppendText(out, 494, 24, "start", "recorded");
  out += R"(<line x1="556" y1="20" x2="576" y2="20" stroke="#c03020"/>)";
  out += "\n";
  AppendText(out, 580, 24, "start", "replay");
}

void AppendPanel(std::string& out, const SvgPlot& plot, std::size_t index, double top) {
  out += "<g transform=\"translate(0 ";
  AppendNumber(out, top);
  out += ")\">\n";
  AppendText(out, 20, 24, "start", plot.title);
  if (!plot.recorded.empty()) {
    AppendLegend(out);
    const std::size_t steps = std::max<std::size_t>(plot.recorded.size() - 1, 1);
    const Scale x{0, static_cast<double>(steps), kLeft, kRight};
    const Scale y = PositionScale(plot.recorded);
    const std::string clip = "plot" + std::to_string(index);
    out.append("<clipPath id=\"").append(clip).append("\"><rect ").append(kPlotArea);
    out += "/></clipPath>\n";
    AppendAxes(out, x, y, steps);
    AppendReplay(out, plot, x, y, clip);
    AppendMarkers(out, plot, x, y);
  }
  out += "</g>\n";
}

template <typename Step>
SvgPlot Plot(const BasicFitReport<Step>& report, std::string_view heading) {
  const BasicFitResult<Step>& result = report.result;
  SvgPlot plot;
  if (!heading.empty()) plot.title.append(heading).append(": ");
  plot.title.append(FitTitle(result.move, result.method, result.deviation, '.'));
  plot.recorded.assign(report.positions.begin(), report.positions.end());
  plot.replay = ReplayPositions(std::span<const Step>(report.positions), result.values);
  return plot;
}

double PanelHeight(const SvgPlot& plot) {
  return plot.recorded.empty() ? kTitleOnlyHeight : kPanelHeight;
}

}  // namespace

SvgPlot PlotOf(const FitReport& report, std::string_view heading) { return Plot(report, heading); }

SvgPlot PlotOf(const DecimalFitReport& report, std::string_view heading) {
  return Plot(report, heading);
}

std::string SvgOutput(const std::vector<SvgPlot>& plots) {
  double height = 0;
  for (const SvgPlot& plot : plots) height += PanelHeight(plot);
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
