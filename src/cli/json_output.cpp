#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/output.h"
#include "cli/written_text.h"
#include "text/real_format.h"

namespace kestrum::cli {
namespace {

// Printable ASCII but the quote and the backslash, looked up in one step.
constexpr std::array<bool, 256> kStandsAsItIs = [] {
  std::array<bool, 256> table{};
  for (int c = 0x20; c <= 0x7E; ++c) table[c] = c != '"' && c != '\\';
  return table;
}();

bool StandsAsItIs(char c) { return kStandsAsItIs[static_cast<unsigned char>(c)]; }

// The text quoted at out, which has room for twice its size and two; null
// at a byte other than printable ASCII and line breaks. The runs between
// line breaks go in whole.
char* WriteQuoted(char* out, std::string_view text) {
  *out++ = '"';
  const char* at = text.data();
  const char* const end = at + text.size();
  for (;;) {
    const char* const run_end = std::find_if_not(at, end, StandsAsItIs);
    out = std::copy(at, run_end, out);
    if (run_end == end) break;
    if (*run_end != '\r' && *run_end != '\n') return nullptr;
    *out++ = '\\';
    *out++ = *run_end == '\r' ? 'r' : 'n';
    at = run_end + 1;
  }
  *out++ = '"';
  return out;
}

// Texts such as the code, printable ASCII and line breaks, are quoted here as
// the library quotes them, without its walk through UTF-8; any other text
// goes to the library.
void AppendJsonString(std::string& out, std::string_view text) {
  bool quoted = false;
  AppendWritten(out, 2 * text.size() + 2, [text, &quoted](char* end) {
    char* const written = WriteQuoted(end, text);
    quoted = written != nullptr;
    return quoted ? written : end;
  });
  if (!quoted) out += nlohmann::json(std::string(text)).dump();
}

// The general real format is valid JSON number syntax; JSON has no infinity.
char* WriteJsonNumber(char* out, float value) {
  if (std::isfinite(value)) return WriteReal(out, value, '.');
  constexpr std::string_view kNull = "null";
  return std::copy(kNull.begin(), kNull.end(), out);
}

// Positions and their differences: always finite.
char* WriteJsonNumber(char* out, double value) { return WriteReal(out, value, '.'); }

void AppendJsonNumber(std::string& out, float value) {
  AppendWritten(out, kMaxRealChars, [value](char* end) { return WriteJsonNumber(end, value); });
}

// A result whose text the fit has already written in the general real format.
void AppendJsonNumber(std::string& out, float value, std::string_view text) {
  out.append(std::isfinite(value) ? text : "null");
}

template <typename T>
void AppendJsonArray(std::string& out, const std::vector<T>& values) {
  out += '[';
  AppendEachWritten(out, values.size(), kMaxRealChars + 1, [&values](char* end, std::size_t i) {
    if (i > 0) *end++ = ',';
    return WriteJsonNumber(end, values[i]);
  });
  out += ']';
}

}  // namespace

void AppendJson(std::string& out, const FitReport& report, std::string_view axis) {
  const FitResult& result = report.result;
  const StepSeries& fit = result.classic.steps;
  // Each key, quoted as it stands with its comma, goes in as one piece.
  out += "{\"move\":";
  AppendJsonString(out, MoveTypeName(result.move));
  out += ",\"axis\":";
  AppendJsonString(out, axis);
  out += ",\"positions\":";
  AppendJsonArray(out, report.positions.values);
  out += ",\"vel\":";
  AppendJsonArray(out, fit.vel);
  out += ",\"acc\":";
  AppendJsonArray(out, fit.acc);
  out += ",\"mul\":";
  AppendJsonArray(out, fit.mul);
  out += ",\"moment\":";
  // A constant fit computes no per-step estimates.
  if (fit.moment.empty()) {
    out += "null";
  } else {
    AppendJsonArray(out, fit.moment);
  }
  out += ",\"method\":";
  AppendJsonString(out, FitMethodName(result.method));
  out += ",\"velocity\":";
  AppendJsonNumber(out, result.chosen.velocity, result.shown.velocity);
  out += ",\"friction\":";
  AppendJsonNumber(out, result.chosen.friction, result.shown.friction);
  out += ",\"accel\":";
  AppendJsonNumber(out, result.chosen.accel, result.shown.accel);
  out += ",\"deviation\":";
  AppendJsonNumber(out, result.deviation);
  // How the best fit reproduces the recording; a classic line stays as it was.
  if (result.method == FitMethod::kBest) {
    out += ",\"recorded\":";
    AppendJsonString(out, RecordingName(result.recorded));
    out.append(",\"steps\":").append(std::to_string(result.steps));
    out.append(",\"steps_reproduced\":").append(std::to_string(result.steps_reproduced));
  }
  out += ",\"code\":";
  AppendJsonString(out, result.code);
  out += "}\n";
}

void AppendJsonError(std::string& out, std::string_view message) {
  out += "{\"error\":";
  AppendJsonString(out, message);
  out += "}\n";
}

}  // namespace kestrum::cli
