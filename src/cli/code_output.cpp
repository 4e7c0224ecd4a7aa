#include "cli/output.h"

namespace kestrum::cli {

std::string CodeOutput(const FitReport& report) { return report.result.code; }

}  // namespace kestrum::cli
