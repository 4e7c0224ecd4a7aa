#include "cli/output.h"

namespace kestrum::cli {

std::string CodeOutput(const FitReport& report) { return report.result.code; }

std::string CodeOutput(const DecimalFitReport& report) { return report.result.code; }

}  // namespace kestrum::cli
