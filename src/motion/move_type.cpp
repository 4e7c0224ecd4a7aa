/*
 * Converts between stored numbers, move types and names, using each type's numeric value as its
 * index in the name table.
 */
#include "motion/move_type.h"

namespace kestrum {

std::optional<MoveType> StoredMoveType::Type() const {
  // The range is tested before the cast, so -1 and 3 both come back empty.
  if (value_ < 0 || value_ >= static_cast<int32_t>(kMoveTypeNames.size())) return std::nullopt;
  return static_cast<MoveType>(value_);
}

std::string MoveTypeName(StoredMoveType move) {
  if (const std::optional<MoveType> type = move.Type()) {
    return std::string(kMoveTypeNames[static_cast<std::size_t>(*type)]);
  }
  return move.Value() == -1 ? "none" : std::to_string(move.Value());
}

std::optional<MoveType> ParseMoveType(std::string_view name) {
  for (std::size_t i = 0; i < kMoveTypeNames.size(); ++i) {
    if (kMoveTypeNames[i] == name) return static_cast<MoveType>(i);
  }
  return std::nullopt;
}

}  // namespace kestrum
