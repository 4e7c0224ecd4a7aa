#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/output.h"
#include "motion/real_format.h"

namespace kestrum::cli {
namespace {

std::string JsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

// The general real format is valid JSON number syntax; JSON has no infinity.
std::string JsonNumber(float value) {
  return std::isfinite(value) ? FormatReal(value, '.') : "null";
}

std::string JsonNumber(int32_t value) { return FormatInt(value); }

template <typename T>
std::string JsonArray(const std::vector<T>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += JsonNumber(values[i]);
  }
  out += ']';
  return out;
}

// Members in the order they are added, no spaces, then a newline.
class TJsonLine {
 public:
  TJsonLine& Add(std::string_view key, std::string_view value) {
    Text += Text.empty() ? "{" : ",";
    // Keys are plain ASCII names: quoting them needs no escaping.
    Text.append("\"").append(key).append("\":").append(value);
    return *this;
  }
  std::string Close() { return Text + "}\n"; }

 private:
  std::string Text;
};

}  // namespace

std::string JsonOutput(const TFitReport& report, std::string_view axis) {
  const TMotionFit& fit = report.Fit;
  return TJsonLine()
      .Add("move", JsonString(MoveTypeName(report.Move)))
      .Add("axis", JsonString(axis))
      .Add("positions", JsonArray(report.Positions))
      .Add("vel", JsonArray(fit.Vel))
      .Add("acc", JsonArray(fit.Acc))
      .Add("mul", JsonArray(fit.Mul))
      // A constant fit computes no per-step estimates.
      .Add("moment", fit.Moment.empty() ? "null" : JsonArray(fit.Moment))
      .Add("velocity", JsonNumber(fit.Velocity))
      .Add("friction", JsonNumber(fit.Friction))
      .Add("accel", JsonNumber(fit.Accel))
      .Add("deviation", JsonNumber(report.Deviation))
      .Add("code", JsonString(CodeOutput(report, axis)))
      .Close();
}

std::string JsonError(std::string_view message) {
  return TJsonLine().Add("error", JsonString(message)).Close();
}

}  // namespace kestrum::cli
