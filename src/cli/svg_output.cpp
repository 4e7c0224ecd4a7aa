// SVG written by hand: a few elements with fixed attributes, numbers in a
// locale-free fixed format, no text that needs escaping.
#include "cli/svg_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "text/real_format.h"
#include "text/two_decimals.h"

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

// The text is gathered in pieces of this size, which go out as each fills:
// a few pages, kept mapped.
constexpr std::size_t kPieceSize = std::size_t{1} << 16;
// Room after a full piece for the rest of the element that filled it.
constexpr std::size_t kPieceSlack = std::size_t{1} << 12;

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

// The document's text, written straight into a buffer that is handed on
// whenever an element leaves it full.
class SvgText {
 public:
  explicit SvgText(const std::function<void(std::string_view)>& put)
      : put_(put), buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)), end_(buffer_.get()) {}

  void Append(std::string_view text) {
    if (text.size() > Room()) {
      Flush();
      if (text.size() > kCapacity) {
        put_(text);
        return;
      }
    }
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
  }
  void AppendNumber(double value) {
    if (Room() < kMaxTwoDecimalsChars) Flush();
    end_ = WriteTwoDecimals(end_, value);
  }
  // In the general real format, as the window labels its axes.
  void AppendReal(double value) {
    if (Room() < kMaxRealChars) Flush();
    end_ = WriteReal(end_, value, '.');
  }
  void AppendCount(std::size_t value) {
    if (Room() < kMaxCountChars) Flush();
    end_ = std::to_chars(end_, end_ + kMaxCountChars, value).ptr;
  }

  // Called after each element.
  void EndElement() {
    if (static_cast<std::size_t>(end_ - buffer_.get()) >= kPieceSize) Flush();
  }

  void Flush() {
    put_({buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get())});
    end_ = buffer_.get();
  }

 private:
  static constexpr std::size_t kCapacity = kPieceSize + kPieceSlack;
  static constexpr int kMaxCountChars = 20;

  std::size_t Room() const {
    return kCapacity - static_cast<std::size_t>(end_ - buffer_.get());
  }

  const std::function<void(std::string_view)>& put_;
  std::unique_ptr<char[]> buffer_;
  char* end_;
};

void OpenText(SvgText& out, double x, double y, std::string_view anchor,
              std::string_view extra = {}) {
  out.Append("<text x=\"");
  out.AppendNumber(x);
  out.Append("\" y=\"");
  out.AppendNumber(y);
  out.Append("\" text-anchor=\"");
  out.Append(anchor);
  out.Append("\"");
  out.Append(extra);
  out.Append(">");
}

void CloseText(SvgText& out) {
  out.Append("</text>\n");
  out.EndElement();
}

void AppendText(SvgText& out, double x, double y, std::string_view anchor, std::string_view text,
                std::string_view extra = {}) {
  OpenText(out, x, y, anchor, extra);
  out.Append(text);
  CloseText(out);
}

void AppendTickLabel(SvgText& out, double x, double y, std::string_view anchor, double tick) {
  OpenText(out, x, y, anchor);
  out.AppendReal(tick);
  CloseText(out);
}

void AppendLine(SvgText& out, double x1, double y1, double x2, double y2) {
  out.Append("<line x1=\"");
  out.AppendNumber(x1);
  out.Append("\" y1=\"");
  out.AppendNumber(y1);
  out.Append("\" x2=\"");
  out.AppendNumber(x2);
  out.Append("\" y2=\"");
  out.AppendNumber(y2);
  out.Append("\" stroke=\"black\"/>\n");
  out.EndElement();
}

void AppendAxes(SvgText& out, const FitPlot& plot, const Scale& x, const Scale& y) {
  AppendLine(out, kLeft, kBottom, kRight, kBottom);
  AppendLine(out, kLeft, kTop, kLeft, kBottom);
  for (const double tick : plot.steps.ticks) {
    AppendLine(out, x(tick), kBottom, x(tick), kBottom + 5);
    AppendTickLabel(out, x(tick), kBottom + 18, "middle", tick);
  }
  for (const double tick : plot.positions.ticks) {
    AppendLine(out, kLeft - 5, y(tick), kLeft, y(tick));
    AppendTickLabel(out, kLeft - 8, y(tick) + 4, "end", tick);
  }
  AppendText(out, (kLeft + kRight) / 2, kBottom + 38, "middle", "step");
  AppendText(out, 16, (kTop + kBottom) / 2, "middle", "position",
             R"svg( transform="rotate(-90 16 175)")svg");
}

void AppendMarkers(SvgText& out, const FitPlot& plot, const Scale& x, const Scale& y) {
  for (std::size_t k = 0; k < plot.recorded.size(); ++k) {
    out.Append("<circle cx=\"");
    out.AppendNumber(x(static_cast<double>(k)));
    out.Append("\" cy=\"");
    out.AppendNumber(y(plot.recorded[k]));
    out.Append("\" r=\"3\" class=\"recorded\" fill=\"none\" stroke=\"#1f5fbf\"/>\n");
    out.EndElement();
  }
}

// One polyline per run of finite replayed positions. A polyline's points
// are one attribute, so a long one goes out in the middle of its element.
void AppendReplay(SvgText& out, const FitPlot& plot, const Scale& x, const Scale& y,
                  std::size_t index) {
  bool open = false;
  for (std::size_t k = 0; k < plot.replay.size(); ++k) {
    const double value = plot.replay[k];
    if (!std::isfinite(value)) {
      if (open) out.Append("\"/>\n");
      open = false;
      continue;
    }
    if (open) {
      out.Append(" ");
    } else {
      out.Append("<polyline fill=\"none\" stroke=\"#c03020\" clip-path=\"url(#plot");
      out.AppendCount(index);
      out.Append(")\" points=\"");
    }
    open = true;
    out.AppendNumber(x(static_cast<double>(k)));
    out.Append(",");
    out.AppendNumber(std::clamp(y(value), kTop - kFarOutside, kBottom + kFarOutside));
    out.EndElement();
  }
  if (open) out.Append("\"/>\n");
}

void AppendLegend(SvgText& out) {
  out.Append(R"(<circle cx="486" cy="20" r="3" fill="none" stroke="#1f5fbf"/>)");
  out.Append("\n");
  AppendText(out, 494, 24, "start", "recorded");
  out.Append(R"(<line x1="556" y1="20" x2="576" y2="20" stroke="#c03020"/>)");
  out.Append("\n");
  AppendText(out, 580, 24, "start", "replay");
}

void AppendPanel(SvgText& out, const FitPlot& plot, std::size_t index, double top) {
  out.Append("<g transform=\"translate(0 ");
  out.AppendNumber(top);
  out.Append(")\">\n");
  AppendText(out, 20, 24, "start", plot.title);
  if (!plot.recorded.empty()) {
    AppendLegend(out);
    const Scale x{plot.steps.low, plot.steps.high, kLeft, kRight};
    const Scale y{plot.positions.low, plot.positions.high, kBottom, kTop};
    out.Append("<clipPath id=\"plot");
    out.AppendCount(index);
    out.Append("\"><rect ");
    out.Append(kPlotArea);
    out.Append("/></clipPath>\n");
    AppendAxes(out, plot, x, y);
    AppendReplay(out, plot, x, y, index);
    AppendMarkers(out, plot, x, y);
  }
  out.Append("</g>\n");
  out.EndElement();
}

double PanelHeight(const FitPlot& plot) {
  return plot.recorded.empty() ? kTitleOnlyHeight : kPanelHeight;
}

void AppendHeader(SvgText& out, double height) {
  out.Append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out.Append(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")");
  out.Append(kWidth);
  out.Append("\" height=\"");
  out.AppendNumber(height);
  out.Append("\" viewBox=\"0 0 ");
  out.Append(kWidth);
  out.Append(" ");
  out.AppendNumber(height);
  out.Append("\" font-family=\"sans-serif\" font-size=\"12\">\n");
  out.Append("<rect width=\"");
  out.Append(kWidth);
  out.Append("\" height=\"");
  out.AppendNumber(height);
  out.Append("\" fill=\"white\"/>\n");
}

}  // namespace

// The header holds the height of all the panels, which their plots tell
// before any is written.
void WriteSvg(const std::vector<FitPlot>& plots,
              const std::function<void(std::string_view)>& put) {
  double height = 0;
  for (const FitPlot& plot : plots) height += PanelHeight(plot);
  SvgText out(put);
  AppendHeader(out, height);
  double top = 0;
  for (std::size_t i = 0; i < plots.size(); ++i) {
    AppendPanel(out, plots[i], i, top);
    top += PanelHeight(plots[i]);
  }
  out.Append("</svg>\n");
  out.Flush();
}

std::string SvgOutput(const std::vector<FitPlot>& plots) {
  std::string document;
  WriteSvg(plots, [&document](std::string_view piece) { document.append(piece); });
  return document;
}

}  // namespace kestrum::cli
