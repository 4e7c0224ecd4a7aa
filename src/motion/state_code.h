// The mugen state-controller text for a fitted motion.
#pragma once

#include <string>
#include <string_view>

#include "motion/fit_options.h"

namespace kestrum {

// CR LF line endings; the Accel block is left out when accel is exactly "0",
// the Friction block when friction is exactly "1".
std::string BuildStateCode(std::string_view axis, std::string_view velocity, std::string_view accel,
                           std::string_view friction,
                           InitTrigger trigger = InitTrigger::kAnimElemTime);

}  // namespace kestrum
