#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "cli/output.h"
#include "motion/real_format.h"

namespace kestrum::cli {
namespace {

// Printable ASCII but the quote and the backslash.
bool StandsAsItIs(char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; }

// Texts such as the code, printable ASCII and line breaks, are quoted here as
// the library quotes them, without its walk through UTF-8; any other text
// goes to the library.
std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 2);
  out += '"';
  std::size_t pending = 0;  // start of the bytes not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (StandsAsItIs(c)) continue;
    if (c != '\r' && c != '\n') return nlohmann::json(std::string(text)).dump();
    out.append(text, pending, i - pending).append(c == '\r' ? "\\r" : "\\n");
    pending = i + 1;
  }
  out.append(text, pending).push_back('"');
  return out;
}

// The general real format is valid JSON number syntax; JSON has no infinity.
void AppendJsonNumber(std::string& out, float value) {
  if (std::isfinite(value)) {
    AppendReal(out, value, '.');
  } else {
    out += "null";
  }
}

void AppendJsonNumber(std::string& out, int32_t value) { AppendInt(out, value); }

// Decimal positions and their differences: always finite.
void AppendJsonNumber(std::string& out, double value) { AppendReal(out, value, '.'); }

std::string JsonNumber(float value) {
  std::string out;
  AppendJsonNumber(out, value);
  return out;
}

template <typename T>
std::string JsonArray(const std::vector<T>& values) {
  std::string out;
  out.reserve(2 + values.size() * 18);  // 17 characters and a comma for most reals
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonNumber(out, values[i]);
  }
  out += ']';
  return out;
}

// Members in the order they are added, no spaces, then a newline.
class JsonLine {
 public:
  JsonLine() { text_.reserve(1024); }  // the line of a fit of a dozen positions
  JsonLine& Add(std::string_view key, std::string_view value) {
    text_ += text_.empty() ? "{" : ",";
    // Keys are plain ASCII names: quoting them needs no escaping.
    text_.append("\"").append(key).append("\":").append(value);
    return *this;
  }
  std::string Close() { return std::move(text_ += "}\n"); }

 private:
  std::string text_;
};

template <typename Step>
std::string Json(const BasicFitReport<Step>& report, std::string_view axis) {
  const BasicFitResult<Step>& result = report.result;
  const BasicMotionFit<Step>& fit = result.fit;
  return JsonLine()
      .Add("move", JsonString(MoveTypeName(result.move)))
      .Add("axis", JsonString(axis))
      .Add("positions", JsonArray(report.positions))
      .Add("vel", JsonArray(fit.vel))
      .Add("acc", JsonArray(fit.acc))
      .Add("mul", JsonArray(fit.mul))
      // A constant fit computes no per-step estimates.
      .Add("moment", fit.moment.empty() ? "null" : JsonArray(fit.moment))
      .Add("method", JsonString(FitMethodName(result.method)))
      .Add("velocity", JsonNumber(result.values.velocity))
      .Add("friction", JsonNumber(result.values.friction))
      .Add("accel", JsonNumber(result.values.accel))
      .Add("deviation", JsonNumber(result.deviation))
      .Add("code", JsonString(result.code))
      .Close();
}

}  // namespace

std::string JsonOutput(const FitReport& report, std::string_view axis) {
  return Json(report, axis);
}

std::string JsonOutput(const DecimalFitReport& report, std::string_view axis) {
  return Json(report, axis);
}

std::string JsonError(std::string_view message) {
  return JsonLine().Add("error", JsonString(message)).Close();
}

}  // namespace kestrum::cli
