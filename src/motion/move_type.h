// How a motion moves, and the move type as a subfile stores it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

enum class MoveType : int32_t {
  kFrictioned = 0,   // the velocity is multiplied by the friction every step
  kAccelerated = 1,  // the acceleration is added to the velocity every step
  kConstant = 2,     // the velocity stays
};

// A move type as a subfile stores it and the fit is asked for it: one of the
// three types, or any other 32-bit value (-1 when none is chosen, or what a
// damaged or newer file holds), which is kept as it stands and fitted as a
// constant move, but only from three positions on.
class StoredMoveType {
 public:
  constexpr StoredMoveType(MoveType type) : value_(static_cast<int32_t>(type)) {}  // NOLINT
  constexpr explicit StoredMoveType(int32_t value) : value_(value) {}

  constexpr int32_t Value() const { return value_; }
  // Empty for a value that names none of the three.
  std::optional<MoveType> Type() const;
  // The type the fit uses: constant for a value that names none.
  MoveType FittedType() const { return Type().value_or(MoveType::kConstant); }

  bool operator==(const StoredMoveType&) const = default;

 private:
  int32_t value_;
};

// "frictioned", "accelerated", "constant", in the order of the types.
inline constexpr std::array<std::string_view, 3> kMoveTypeNames = {"frictioned", "accelerated",
                                                                   "constant"};

// The type's name; "none" for -1, and the number for any other value.
std::string MoveTypeName(StoredMoveType move);

// The inverse for the three names.
std::optional<MoveType> ParseMoveType(std::string_view name);

}  // namespace kestrum
