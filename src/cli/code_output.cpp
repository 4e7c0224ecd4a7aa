/*
 * Appends the code a finished fit already holds, adding no newline.
 */
#include "cli/output.h"

namespace kestrum::cli {

void AppendCode(std::string& out, const FitReport& report) { out += report.result.code; }

void AppendCode(std::string& out, const DecimalFitReport& report) { out += report.result.code; }

}  // namespace kestrum::cli
