#include "motion/move_type.h"

#include <array>
#include <utility>

namespace kestrum {
namespace {

constexpr std::array<std::pair<MoveType, std::string_view>, 3> kNamedTypes{{
    {kFrictioned, "frictioned"},
    {kAccelerated, "accelerated"},
    {kConstant, "constant"},
}};

}  // namespace

std::string MoveTypeName(MoveType move) {
  if (move == kNoMoveType) return "none";
  for (const auto& [type, name] : kNamedTypes) {
    if (type == move) return std::string(name);
  }
  return std::to_string(move);
}

std::optional<MoveType> ParseMoveType(std::string_view name) {
  for (const auto& [type, type_name] : kNamedTypes) {
    if (type_name == name) return type;
  }
  return std::nullopt;
}

}  // namespace kestrum
