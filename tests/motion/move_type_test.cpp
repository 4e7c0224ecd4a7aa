/*
 * Checks the names of the move types, the stored form that can hold any 32-bit number, and the
 * reading of names back into types. Numbers outside the three types are kept as they are, so
 * naming and fitting each need an answer for them.
 */
#include "motion/move_type.h"

#include <gtest/gtest.h>

namespace kestrum {
namespace {

struct NameCase {
  StoredMoveType move;
  const char* name;
};

class MoveTypeNames : public testing::TestWithParam<NameCase> {};

TEST_P(MoveTypeNames, NameTheType) { EXPECT_EQ(MoveTypeName(GetParam().move), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(AllValues, MoveTypeNames,
                         testing::Values(NameCase{MoveType::kFrictioned, "frictioned"},
                                         NameCase{MoveType::kAccelerated, "accelerated"},
                                         NameCase{MoveType::kConstant, "constant"},
                                         NameCase{StoredMoveType(-1), "none"},
                                         NameCase{StoredMoveType(3), "3"},
                                         NameCase{StoredMoveType(-2), "-2"},
                                         NameCase{StoredMoveType(INT32_MIN), "-2147483648"}));

// Type reports no move for these numbers, while FittedType falls back to constant and Value still
// returns the number.
TEST(StoredMoveType, ValuesOutsideTheTypesNameNoneAndFitAsConstant) {
  for (const int32_t value : {-1, 3, 7, INT32_MIN, INT32_MAX}) {
    const StoredMoveType move(value);
    EXPECT_EQ(move.Type(), std::nullopt) << value;
    EXPECT_EQ(move.FittedType(), MoveType::kConstant) << value;
    EXPECT_EQ(move.Value(), value);
  }
  EXPECT_EQ(StoredMoveType(1).Type(), MoveType::kAccelerated);
}

// Goes through MoveTypeName, so writing and reading must agree on each name.
TEST(ParseMoveType, ReadsTheThreeNames) {
  for (const MoveType move : {MoveType::kFrictioned, MoveType::kAccelerated, MoveType::kConstant}) {
    EXPECT_EQ(ParseMoveType(MoveTypeName(move)), move);
  }
}

TEST(ParseMoveType, RejectsAnythingElse) {
  // Only an exact match counts: case, spaces and numbers matter, and "none" is refused although
  // MoveTypeName gives it for -1.
  for (const char* name : {"none", "", "Constant", "constant ", " frictioned", "2", "accel"}) {
    EXPECT_EQ(ParseMoveType(name), std::nullopt) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace kestrum
