#include "motion/move_type.h"

#include <array>
#include <utility>

namespace kestrum {
namespace {

constexpr std::array<std::pair<TMoveType, std::string_view>, 3> NamedTypes{{
    {mtFrictioned, "frictioned"},
    {mtAccelerated, "accelerated"},
    {mtConstant, "constant"},
}};

}  // namespace

std::string MoveTypeName(TMoveType move) {
  if (move == mtNone) return "none";
  for (const auto& [type, name] : NamedTypes) {
    if (type == move) return std::string(name);
  }
  return std::to_string(move);
}

std::optional<TMoveType> ParseMoveType(std::string_view name) {
  for (const auto& [type, typeName] : NamedTypes) {
    if (typeName == name) return type;
  }
  return std::nullopt;
}

}  // namespace kestrum
