#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

// The selected item of the move type radio group; -1 when none is selected.
using TMoveType = int32_t;
inline constexpr TMoveType mtNone = -1;
inline constexpr TMoveType mtFrictioned = 0;
inline constexpr TMoveType mtAccelerated = 1;
inline constexpr TMoveType mtConstant = 2;

// "frictioned", "accelerated", "constant", "none" for -1, otherwise the number.
std::string MoveTypeName(TMoveType move);

// The inverse for the three named types.
std::optional<TMoveType> ParseMoveType(std::string_view name);

}  // namespace kestrum
