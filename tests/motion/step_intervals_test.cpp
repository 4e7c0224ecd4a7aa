#include "motion/step_intervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "engine_motions.h"
#include "motion/float_steps.h"

namespace kestrum {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Below(float x) { return StepFloat(x, -1); }
float Above(float x) { return StepFloat(x, 1); }

StepInterval IntervalOf(double position, int places, Recording recording) {
  const std::vector<double> positions{position};
  const std::vector<int> written{places};
  return StepIntervals(positions, written, recording)[0];
}

struct WholeCase {
  Recording recording;
  double position;
  float low;
  float high;
};

void PrintTo(const WholeCase& c, std::ostream* out) {
  *out << RecordingName(c.recording) << " " << c.position;
}

class WholePixels : public testing::TestWithParam<WholeCase> {};

TEST_P(WholePixels, StandForTheirPixel) {
  const StepInterval interval = IntervalOf(GetParam().position, 0, GetParam().recording);
  EXPECT_EQ(interval.low, GetParam().low);
  EXPECT_EQ(interval.high, GetParam().high);
}

// Rounded ends are closed, a cut one is open on the side away from the value,
// and a truncated 0 stands for both sides.
INSTANTIATE_TEST_SUITE_P(
    Values, WholePixels,
    testing::Values(WholeCase{Recording::kRounded, 12, 11.5f, 12.5f},
                    WholeCase{Recording::kRounded, -12, -12.5f, -11.5f},
                    WholeCase{Recording::kRounded, 0, -0.5f, 0.5f},
                    WholeCase{Recording::kTruncated, 12, 12, Below(13)},
                    WholeCase{Recording::kTruncated, -12, Above(-13), -12},
                    WholeCase{Recording::kTruncated, 0, Above(-1), Below(1)},
                    WholeCase{Recording::kFloored, 12, 12, Below(13)},
                    WholeCase{Recording::kFloored, -12, -12, Below(-11)},
                    WholeCase{Recording::kFloored, 0, 0, Below(1)},
                    WholeCase{Recording::kRounded, 4194303, 4194302.5f, 4194303.5f},
                    WholeCase{Recording::kTruncated, -4194303, Above(-4194304), -4194303},
                    WholeCase{Recording::kFloored, 4194304, 4194304, Below(4194305)},
                    WholeCase{Recording::kRounded, 12.4, 11.5f, 12.5f},
                    WholeCase{Recording::kRounded, 8388607, 8388606.5f, 8388607.5f},
                    WholeCase{Recording::kTruncated, 16777216, 16777216, 16777216}));

TEST(StepIntervals, NoFloatIsWrittenAsSomeValues) {
  // Floats next to 2^24 + 1 are 2 apart: neither is within half a pixel.
  const StepInterval between = IntervalOf(16777217, 0, Recording::kRounded);
  EXPECT_GT(between.low, between.high);
  // 0.1 to 17 decimals: the float nearest 0.1 is 1.5e-9 away.
  const StepInterval narrow = IntervalOf(0.1, 17, Recording::kRounded);
  EXPECT_GT(narrow.low, narrow.high);
  for (const double position :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    const StepInterval none = IntervalOf(position, 0, Recording::kFloored);
    EXPECT_GT(none.low, none.high) << position;
    EXPECT_FALSE(none.Contains(kInfinity));
  }
}

// Past 12 decimals the products need long double: 0.1f written to 15
// decimals is 0.100000001490116, and no other float rounds to that.
TEST(StepIntervals, ManyDecimals) {
  const StepInterval interval = IntervalOf(0.100000001490116, 15, Recording::kRounded);
  EXPECT_EQ(interval.low, 0.1f);
  EXPECT_EQ(interval.high, 0.1f);
  const StepInterval most = IntervalOf(0.125, 17, Recording::kFloored);
  const StepInterval more = IntervalOf(0.125, 40, Recording::kFloored);
  EXPECT_EQ(more.low, most.low);
  EXPECT_EQ(more.high, most.high);
  EXPECT_EQ(most.low, 0.125f);
}

// The interval of a written value is exactly the floats written as it: its
// ends are, the floats beside them are not. Checked against the generator's
// own writing of random floats of every size, for each way and up to 12
// decimals, where the writing's products are exact in double, below 2^51
// units.
TEST(StepIntervals, HoldExactlyTheFloatsWrittenAsTheValue) {
  std::mt19937 random(5);
  std::vector<float> floats{0.0f, -0.0f, 0.5f, -0.5f, 12.5f, -0.004f, 0.005f, 1e-9f, 8388608.5f};
  for (int i = 0; i < 400; ++i) {
    const double magnitude = std::pow(10.0, static_cast<double>(random() % 13) - 4);
    const double fraction = random() / 4294967296.0;
    floats.push_back(static_cast<float>((random() % 2 == 0 ? 1 : -1) * magnitude * fraction));
  }
  for (const int places : {0, 1, 2, 3, 6, 12}) {
    for (const Recording recording :
         {Recording::kRounded, Recording::kTruncated, Recording::kFloored}) {
      const Writing writing{recording, places};
      for (const float f : floats) {
        if (std::fabs(f) * std::pow(10.0, places) >= 0x1p51) continue;
        const double written = Write(f, writing);
        const StepInterval interval = IntervalOf(written, places, recording);
        SCOPED_TRACE(WritingName(writing) + " " + std::to_string(f));
        EXPECT_TRUE(interval.Contains(f));
        EXPECT_TRUE(WritesAs(interval.low, written, writing));
        EXPECT_TRUE(WritesAs(interval.high, written, writing));
        EXPECT_FALSE(WritesAs(Below(interval.low), written, writing));
        EXPECT_FALSE(WritesAs(Above(interval.high), written, writing));
      }
    }
  }
}

TEST(StepIntervals, MissingPlacesMeanWholePixels) {
  const std::vector<double> positions{3, -7};
  const std::vector<StepInterval> intervals = StepIntervals(positions, {}, Recording::kRounded);
  ASSERT_EQ(intervals.size(), 2u);
  EXPECT_EQ(intervals[1].low, -7.5f);
  EXPECT_EQ(intervals[1].high, -6.5f);
}

TEST(Recording, NamesReadBack) {
  for (const Recording recording :
       {Recording::kRounded, Recording::kTruncated, Recording::kFloored}) {
    EXPECT_EQ(ParseRecording(RecordingName(recording)), recording);
  }
  EXPECT_EQ(RecordingName(Recording::kTruncated), "truncated");
  EXPECT_FALSE(ParseRecording("Rounded"));
  EXPECT_FALSE(ParseRecording(""));
}

}  // namespace
}  // namespace kestrum
