#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

// The selected item of the move type radio group; -1 when none is selected.
using MoveType = int32_t;
inline constexpr MoveType kNoMoveType = -1;
inline constexpr MoveType kFrictioned = 0;
inline constexpr MoveType kAccelerated = 1;
inline constexpr MoveType kConstant = 2;

// "frictioned", "accelerated", "constant", "none" for -1, otherwise the number.
std::string MoveTypeName(MoveType move);

// The inverse for the three named types.
std::optional<MoveType> ParseMoveType(std::string_view name);

}  // namespace kestrum
