#include "motion/move_type.h"

#include <gtest/gtest.h>

namespace kestrum {
namespace {

struct NameCase {
  MoveType move;
  const char* name;
};

class MoveTypeNames : public testing::TestWithParam<NameCase> {};

TEST_P(MoveTypeNames, NameTheType) { EXPECT_EQ(MoveTypeName(GetParam().move), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(AllValues, MoveTypeNames,
                         testing::Values(NameCase{kFrictioned, "frictioned"},
                                         NameCase{kAccelerated, "accelerated"},
                                         NameCase{kConstant, "constant"}, NameCase{kNoMoveType, "none"},
                                         NameCase{3, "3"}, NameCase{-2, "-2"},
                                         NameCase{INT32_MIN, "-2147483648"}));

TEST(ParseMoveType, ReadsTheThreeNames) {
  for (const MoveType move : {kFrictioned, kAccelerated, kConstant}) {
    EXPECT_EQ(ParseMoveType(MoveTypeName(move)), move);
  }
}

TEST(ParseMoveType, RejectsAnythingElse) {
  for (const char* name : {"none", "", "Constant", "constant ", " frictioned", "2", "accel"}) {
    EXPECT_EQ(ParseMoveType(name), std::nullopt) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace kestrum
