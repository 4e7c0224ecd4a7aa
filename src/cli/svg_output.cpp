// SVG written by hand: a few elements with fixed attributes, numbers in a
// locale-free fixed format, no text that needs escaping.
#include "cli/svg_output.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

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

// The text goes out in pieces of this size as each fills: a few pages, kept
// mapped from one piece to the next.
constexpr std::size_t kPieceSize = std::size_t{1} << 16;
// The most one element writes apart from a title: four numbers and its
// fixed text.
constexpr std::size_t kElementRoom = 4 * kMaxTwoDecimalsChars + 256;
constexpr int kMaxIndexChars = 20;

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

// The texts of numbers written before, found by their bits. A drawing
// writes the same coordinates over and over (every panel of a length has its
// steps at the same x, every axis its ends), and copying a text is cheaper
// than writing it again.
class NumberTexts {
 public:
  char* Put(char* out, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    Entry& entry = entries_[(bits * kHashFactor) >> (64 - kIndexBits)];
    if (entry.size != 0 && entry.bits == bits) {
      std::memcpy(out, entry.text, kTextRoom);
      return out + entry.size;
    }
    char* const end = WriteTwoDecimals(out, value);
    const auto size = static_cast<std::size_t>(end - out);
    if (size <= kTextRoom) {
      entry.bits = bits;
      entry.size = static_cast<uint8_t>(size);
      std::memcpy(entry.text, out, size);
    }
    return end;
  }

 private:
  static constexpr int kIndexBits = 8;
  static constexpr uint64_t kHashFactor = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
  static constexpr std::size_t kTextRoom = 16;

  struct Entry {
    uint64_t bits = 0;
    uint8_t size = 0;  // 0 while unused
    char text[kTextRoom] = {};
  };
  std::array<Entry, std::size_t{1} << kIndexBits> entries_{};
};

// The document's text, written straight into a buffer an element at a time:
// each element is given room for its whole text at once and then written
// without a check per piece. The buffer is handed on whenever an element
// leaves it full.
class SvgText {
 public:
  explicit SvgText(std::function<void(std::string_view)> put)
      : put_(std::move(put)),
        buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)),
        end_(buffer_.get()) {}

  // Where an element of at most kElementRoom characters is written.
  char* Room() {
    if (kCapacity - Size() < kElementRoom) Flush();
    return end_;
  }
  // Keeps what was written at Room() up to end.
  void Commit(char* end) {
    end_ = end;
    if (Size() >= kPieceSize) Flush();
  }

  // A number with two decimals at out, within the room of an element.
  char* PutNumber(char* out, double value) { return numbers_.Put(out, value); }

  // A text of any length, such as a title.
  void Append(std::string_view text) {
    if (text.size() > kCapacity - Size()) {
      Flush();
      if (text.size() > kCapacity) {
        put_(text);
        return;
      }
    }
    end_ = std::copy(text.begin(), text.end(), end_);
  }

  void Flush() {
    put_({buffer_.get(), Size()});
    end_ = buffer_.get();
  }

 private:
  static constexpr std::size_t kCapacity = kPieceSize + kElementRoom;

  std::size_t Size() const { return static_cast<std::size_t>(end_ - buffer_.get()); }

  std::function<void(std::string_view)> put_;
  std::unique_ptr<char[]> buffer_;
  char* end_;
  NumberTexts numbers_;
};

char* Put(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

char* PutIndex(char* out, std::size_t index) {
  return std::to_chars(out, out + kMaxIndexChars, index).ptr;
}

char* PutTextStart(SvgText& svg, char* out, double x, double y, std::string_view anchor,
                   std::string_view extra = {}) {
  out = Put(out, "<text x=\"");
  out = svg.PutNumber(out, x);
  out = Put(out, "\" y=\"");
  out = svg.PutNumber(out, y);
  out = Put(out, "\" text-anchor=\"");
  out = Put(out, anchor);
  out = Put(out, "\"");
  out = Put(out, extra);
  return Put(out, ">");
}

void AppendText(SvgText& svg, double x, double y, std::string_view anchor, std::string_view text,
                std::string_view extra = {}) {
  svg.Commit(PutTextStart(svg, svg.Room(), x, y, anchor, extra));
  svg.Append(text);
  svg.Commit(Put(svg.Room(), "</text>\n"));
}

// A tick's label in the general real format, as the window shows it.
void AppendTickLabel(SvgText& svg, double x, double y, std::string_view anchor, double tick) {
  char* out = PutTextStart(svg, svg.Room(), x, y, anchor);
  out = WriteReal(out, tick, '.');
  svg.Commit(Put(out, "</text>\n"));
}

void AppendLine(SvgText& svg, double x1, double y1, double x2, double y2) {
  char* out = Put(svg.Room(), "<line x1=\"");
  out = svg.PutNumber(out, x1);
  out = Put(out, "\" y1=\"");
  out = svg.PutNumber(out, y1);
  out = Put(out, "\" x2=\"");
  out = svg.PutNumber(out, x2);
  out = Put(out, "\" y2=\"");
  out = svg.PutNumber(out, y2);
  svg.Commit(Put(out, "\" stroke=\"black\"/>\n"));
}

void AppendAxes(SvgText& svg, const FitPlot& plot, const Scale& x, const Scale& y) {
  AppendLine(svg, kLeft, kBottom, kRight, kBottom);
  AppendLine(svg, kLeft, kTop, kLeft, kBottom);
  for (const double tick : plot.steps.ticks) {
    AppendLine(svg, x(tick), kBottom, x(tick), kBottom + 5);
    AppendTickLabel(svg, x(tick), kBottom + 18, "middle", tick);
  }
  for (const double tick : plot.positions.ticks) {
    AppendLine(svg, kLeft - 5, y(tick), kLeft, y(tick));
    AppendTickLabel(svg, kLeft - 8, y(tick) + 4, "end", tick);
  }
  AppendText(svg, (kLeft + kRight) / 2, kBottom + 38, "middle", "step");
  AppendText(svg, 16, (kTop + kBottom) / 2, "middle", "position",
             R"svg( transform="rotate(-90 16 175)")svg");
}

void AppendMarkers(SvgText& svg, const FitPlot& plot, const Scale& x, const Scale& y) {
  for (std::size_t k = 0; k < plot.recorded.size(); ++k) {
    char* out = Put(svg.Room(), "<circle cx=\"");
    out = svg.PutNumber(out, x(static_cast<double>(k)));
    out = Put(out, "\" cy=\"");
    out = svg.PutNumber(out, y(plot.recorded[k]));
    svg.Commit(Put(out, "\" r=\"3\" class=\"recorded\" fill=\"none\" stroke=\"#1f5fbf\"/>\n"));
  }
}

// One polyline per run of finite replayed positions. Its points are one
// attribute, so a long one is written, and may go out, a point at a time.
void AppendReplay(SvgText& svg, const FitPlot& plot, const Scale& x, const Scale& y,
                  std::size_t index) {
  bool open = false;
  for (std::size_t k = 0; k < plot.replay.size(); ++k) {
    const double value = plot.replay[k];
    char* out = svg.Room();
    if (!std::isfinite(value)) {
      if (open) out = Put(out, "\"/>\n");
      open = false;
    } else {
      if (open) {
        out = Put(out, " ");
      } else {
        out = Put(out, "<polyline fill=\"none\" stroke=\"#c03020\" clip-path=\"url(#plot");
        out = PutIndex(out, index);
        out = Put(out, ")\" points=\"");
      }
      open = true;
      out = svg.PutNumber(out, x(static_cast<double>(k)));
      out = Put(out, ",");
      out = svg.PutNumber(out, std::clamp(y(value), kTop - kFarOutside, kBottom + kFarOutside));
    }
    svg.Commit(out);
  }
  if (open) svg.Commit(Put(svg.Room(), "\"/>\n"));
}

void AppendLegend(SvgText& svg) {
  svg.Commit(
      Put(svg.Room(), "<circle cx=\"486\" cy=\"20\" r=\"3\" fill=\"none\" stroke=\"#1f5fbf\"/>\n"));
  AppendText(svg, 494, 24, "start", "recorded");
  svg.Commit(
      Put(svg.Room(), "<line x1=\"556\" y1=\"20\" x2=\"576\" y2=\"20\" stroke=\"#c03020\"/>\n"));
  AppendText(svg, 580, 24, "start", "replay");
}

// Advance of a character in DejaVu Sans, the widest of the usual sans-serif
// fonts, in 1/2048 of the font size; capitals and other characters err wide.
int Advance(char c) {
  static constexpr std::array<int, 26> kLowerCase = {
      1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995,
      1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075};
  if (c >= 'a' && c <= 'z') return kLowerCase[static_cast<std::size_t>(c - 'a')];
  if (c >= '0' && c <= '9') return 1303;
  switch (c) {
    case ' ':
    case ',':
    case '.':
      return 651;
    case ':':
      return 690;
    case '-':
      return 739;
    default:
      return 1600;
  }
}

// Width of a text at the document's 12 px.
double EstimatedWidth(std::string_view text) {
  int advance = 0;
  for (const char c : text) advance += Advance(c);
  return advance * 12.0 / 2048;
}

// A title beside the legend ends before it. A longer one goes on two lines,
// broken after the last ", " that leaves the first line short enough.
void AppendTitleBesideLegend(SvgText& svg, std::string_view title) {
  constexpr double kRoom = 456;
  if (EstimatedWidth(title) > kRoom) {
    for (std::size_t comma = title.rfind(", "); comma != std::string_view::npos && comma > 0;
         comma = title.rfind(", ", comma - 1)) {
      const std::string_view first = title.substr(0, comma + 1);
      if (EstimatedWidth(first) <= kRoom) {
        AppendText(svg, 20, 17, "start", first);
        AppendText(svg, 20, 32, "start", title.substr(comma + 2));
        return;
      }
    }
  }
  AppendText(svg, 20, 24, "start", title);
}

void AppendPanel(SvgText& svg, const FitPlot& plot, std::size_t index, double top) {
  char* out = Put(svg.Room(), "<g transform=\"translate(0 ");
  out = svg.PutNumber(out, top);
  svg.Commit(Put(out, ")\">\n"));
  if (plot.recorded.empty()) {
    AppendText(svg, 20, 24, "start", plot.title);
  } else {
    AppendTitleBesideLegend(svg, plot.title);
    AppendLegend(svg);
    const Scale x{plot.steps.low, plot.steps.high, kLeft, kRight};
    const Scale y{plot.positions.low, plot.positions.high, kBottom, kTop};
    out = Put(svg.Room(), "<clipPath id=\"plot");
    out = PutIndex(out, index);
    out = Put(out, "\"><rect ");
    out = Put(out, kPlotArea);
    svg.Commit(Put(out, "/></clipPath>\n"));
    AppendAxes(svg, plot, x, y);
    AppendReplay(svg, plot, x, y, index);
    AppendMarkers(svg, plot, x, y);
  }
  svg.Commit(Put(svg.Room(), "</g>\n"));
}

void AppendHeader(SvgText& svg, double height) {
  char* out = Put(svg.Room(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out = Put(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  out = Put(out, kWidth);
  out = Put(out, "\" height=\"");
  out = svg.PutNumber(out, height);
  out = Put(out, "\" viewBox=\"0 0 ");
  out = Put(out, kWidth);
  out = Put(out, " ");
  out = svg.PutNumber(out, height);
  out = Put(out, "\" font-family=\"sans-serif\" font-size=\"12\">\n");
  out = Put(out, "<rect width=\"");
  out = Put(out, kWidth);
  out = Put(out, "\" height=\"");
  out = svg.PutNumber(out, height);
  svg.Commit(Put(out, "\" fill=\"white\"/>\n"));
}

}  // namespace

class SvgWriter::Text : public SvgText {
 public:
  using SvgText::SvgText;
};

double SvgPanelHeight(bool with_positions) {
  return with_positions ? kPanelHeight : kTitleOnlyHeight;
}

SvgWriter::SvgWriter(double height, std::function<void(std::string_view)> put)
    : text_(std::make_unique<Text>(std::move(put))) {
  AppendHeader(*text_, height);
}

SvgWriter::~SvgWriter() = default;

void SvgWriter::Add(const FitPlot& plot) {
  AppendPanel(*text_, plot, panels_++, top_);
  top_ += SvgPanelHeight(!plot.recorded.empty());
}

void SvgWriter::Close() {
  text_->Commit(Put(text_->Room(), "</svg>\n"));
  text_->Flush();
}

std::string SvgOutput(const std::vector<FitPlot>& plots) {
  double height = 0;
  for (const FitPlot& plot : plots) height += SvgPanelHeight(!plot.recorded.empty());
  std::string document;
  SvgWriter svg(height, [&document](std::string_view piece) { document.append(piece); });
  for (const FitPlot& plot : plots) svg.Add(plot);
  svg.Close();
  return document;
}

}  // namespace kestrum::cli
