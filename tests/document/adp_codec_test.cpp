/*
 * Checks the positions-file codec in both directions, mostly against bytes laid out by hand. A
 * file is a 128-byte header, a count and 124 filler bytes, followed by records of index, move
 * type, length and NUL-ended text. Encoding is compared byte for byte, and decoding is compared
 * with the records expected. The resumable walk is then run over growing prefixes and must agree
 * with DecodeAdp, both on sound files and on damaged ones.
 */
#include "document/adp_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "damaged_files.h"
#include "document/adp_records.h"
#include "document/document.h"
#include "support/adp_bytes.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

// The length counts the closing NUL, which the text itself leaves out: "7" has length 2. The
// fields go in the order of Subfile, not in the file's order of index, move type, length.
Subfile Record(int32_t index, int32_t move, const std::string& text) {
  return {static_cast<int32_t>(text.size() + 1), StoredMoveType(move), index, text};
}

// What a new window holds after its subfile is stored with the given memo.
std::string SavedNewDocument(const std::string& memo) {
  // The expected header count of 1 shows that a fresh document already has one subfile, which
  // Store fills rather than adding another.
  Document document;
  document.Store(memo);
  return EncodeAdp(document.Subfiles());
}

TEST(AdpCodecTest, NewDocumentIs149ExactBytes) {
  // The s suffix keeps the zero bytes; a plain literal would end at its first NUL. The size is 128
  // for the header, 12 for three integers and 9 for "New File" with its NUL.
  const std::string expected = "\x01\x00\x00\x00"s + std::string(124, '\x2A') +
                               "\x00\x00\x00\x00"s + "\x00\x00\x00\x00"s + "\x09\x00\x00\x00"s +
                               "\x4E\x65\x77\x20\x46\x69\x6C\x65\x00"s;
  ASSERT_EQ(expected.size(), 149u);
  EXPECT_EQ(SavedNewDocument("New File"), expected);
}

TEST(AdpCodecTest, EmptyMemoIsLengthOneAndANul) {
  const std::string bytes = SavedNewDocument("");
  EXPECT_EQ(bytes.size(), 141u);
  EXPECT_EQ(bytes, AdpHeader(1) + AdpRecord(0, 0, "\0"s));
}

TEST(AdpCodecTest, TwoLineMemoIsLengthFive) {
  // The offset skips the header, index and move type. The line break counts as two bytes, so the
  // length is 4 + 1 = 5.
  const std::string bytes = SavedNewDocument("1\r\n2");
  EXPECT_EQ(bytes.substr(128 + 8), "\x05\x00\x00\x00"s + "\x31\x0D\x0A\x32\x00"s);
}

TEST(AdpCodecTest, IntegersAreLittleEndian) {
  const std::string bytes = EncodeAdp(std::vector{Record(0x12345678, -2, "")});
  EXPECT_EQ(bytes.substr(128, 8), "\x78\x56\x34\x12\xFE\xFF\xFF\xFF"s);
}

TEST(AdpCodecTest, RoundTripGivesTheSameRecordsAndBytes) {
  // Indexes out of sequence, move types -1 and 7, bytes above 0x7F and inner NULs must all
  // survive. The last text is four bytes including its own final NUL, so it is stored with length
  // 5.
  const std::vector<Subfile> records{
      Record(0, 0, "0\r\n3\r\n8\r\n15"), Record(5, 1, ""), Record(-1, 2, "\x80\xFF\xE9 text"),
      Record(3, -1, std::string(1000, 'x')), Record(9, 7, "a\0b\0"s)};
  const std::string bytes = EncodeAdp(records);
  const auto read = DecodeAdp(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, records);
  EXPECT_EQ(EncodeAdp(*read), bytes);
}

TEST(AdpCodecTest, RecordViewsStandForTheRecordsRead) {
  const std::string bytes = AdpHeader(3) + AdpRecord(7, 1, "1\r\n2\0"s) +
                            AdpRecord(-1, 9, "a\0b\0"s) + AdpRecord(2, 0, "\0"s) + "after";
  std::vector<Subfile> viewed;
  const int32_t count = ForEachAdpRecord(bytes, [&viewed](const AdpRecordView& record) {
    // The view stops before the final NUL, which must still lie right behind it in the file's
    // bytes.
    EXPECT_EQ(record.text.data()[record.text.size()], '\0');
    viewed.push_back(Record(record.index, record.move_type, std::string(record.text)));
  });
  EXPECT_EQ(count, 3);
  EXPECT_EQ(AdpRecordCount(bytes), 3);
  EXPECT_EQ(viewed, DecodeAdp(bytes));
}

TEST(AdpCodecTest, FillerIsNeverRead) {
  std::string bytes = AdpHeader(1) + AdpRecord(4, 1, "7\0"s);
  // Starts at 4 to leave the count intact.
  for (int i = 4; i < 128; ++i) bytes[i] = static_cast<char>(i * 37);
  const auto read = DecodeAdp(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, std::vector{Record(4, 1, "7")});
}

TEST(AdpCodecTest, BytesAfterTheLastRecordAreIgnored) {
  const auto read = DecodeAdp(AdpHeader(1) + AdpRecord(0, 0, "x\0"s) + "trailing");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, std::vector{Record(0, 0, "x")});
}

TEST(AdpCodecTest, ForeignMoveTypesAndInnerNulsAreWrittenBackUnchanged) {
  const std::string bytes = AdpHeader(3) + AdpRecord(0, 3, "a\0"s) + AdpRecord(1, -1, "b\0"s) +
                            AdpRecord(2, INT32_MIN, "1\0\r\n2\0"s);
  const auto read = DecodeAdp(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[0].move_type, StoredMoveType(3));
  EXPECT_EQ((*read)[1].move_type, StoredMoveType(-1));
  // Six bytes are stored, and only the last NUL is dropped; the one after "1" belongs to the text.
  EXPECT_EQ((*read)[2].text, "1\0\r\n2"s);
  EXPECT_EQ((*read)[2].length, 6);
  EXPECT_EQ(EncodeAdp(*read), bytes);
}

// The records a walk visits as the bytes arrive a piece at a time, and its
// outcome once they are all there.
std::pair<AdpRecordWalk::Outcome, std::vector<Subfile>> WalkInPieces(std::string_view bytes,
                                                                     std::size_t piece) {
  AdpRecordWalk walk;
  std::vector<Subfile> visited;
  const auto keep = [&visited](const AdpRecordView& record) {
    visited.push_back(Record(record.index, record.move_type, std::string(record.text)));
  };
  std::size_t size = 0;
  AdpRecordWalk::Outcome outcome = AdpRecordWalk::Outcome::kGoingOn;
  // Each step gets the whole prefix so far, not just the new bytes, and the loop runs on to the
  // end whatever a step returns. An outcome reached early must therefore still stand after later
  // steps. Testing at the bottom gives even empty input one step, marked as the last.
  do {
    size = std::min(size + piece, bytes.size());
    outcome = walk.Step(bytes.substr(0, size), size == bytes.size(), keep);
  } while (size < bytes.size());
  return {outcome, visited};
}

// 12 is a record's three integers, 13 the smallest record, 128 the header and 141 the smallest
// file. The small sizes stop inside integers, and 4096 takes the file below in one step.
constexpr std::size_t kPieceSizes[] = {1, 5, 12, 13, 128, 141, 4096};

TEST(AdpRecordWalkTest, InPiecesVisitsWhatOneWalkOverTheWholeBytesVisits) {
  // The last record spans bytes 174 to 487 of 492, so steps of 128 stop inside it at 256 and 384.
  const std::string bytes = AdpHeader(4) + AdpRecord(7, 1, "1\r\n2\0"s) +
                            AdpRecord(-1, 9, "a\0b\0"s) + AdpRecord(2, 0, "\0"s) +
                            AdpRecord(3, 2, std::string(300, '5') + '\0') + "after";
  for (const std::size_t piece : kPieceSizes) {
    SCOPED_TRACE(piece);
    const auto [outcome, visited] = WalkInPieces(bytes, piece);
    EXPECT_EQ(outcome, AdpRecordWalk::Outcome::kDone);
    EXPECT_EQ(visited, DecodeAdp(bytes));
  }
}

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, IsRefused) {
  EXPECT_FALSE(DecodeAdp(GetParam().bytes));
  EXPECT_EQ(AdpRecordCount(GetParam().bytes), -1);
  for (const std::size_t piece : kPieceSizes) {
    // Only the outcome is compared, since records ahead of the flaw may have been visited by then.
    EXPECT_EQ(WalkInPieces(GetParam().bytes, piece).first, AdpRecordWalk::Outcome::kFlawed)
        << piece;
  }
}

// GoogleTest uses the returned name as the test's suffix, so each case name must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, DamagedFileTest, testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrum
