/*
 * Checks a Document purely in memory: storing shown text, stepping, adding, deleting, choosing
 * move types and tracking changes. The calls that leave a subfile for another take the text on
 * screen, store it in the current subfile and then move. Storing also sets that subfile's index to
 * its position, while deleting leaves the other indices alone. Tables of cases cover the ends of a
 * three-subfile document, where a step or a delete must not leave the valid range.
 */
#include "document/document.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrum {
namespace {

// The subfiles of the given texts (index = position, frictioned).
std::vector<Subfile> SubfilesOf(const std::vector<std::string>& texts) {
  std::vector<Subfile> subfiles;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The length includes the closing NUL, so "a" gives 2. Keeping it right here lets tests
    // compare complete records.
    subfiles.push_back({static_cast<int32_t>(texts[i].size() + 1), MoveType::kFrictioned,
                        static_cast<int32_t>(i), texts[i]});
  }
  return subfiles;
}

// Reduces the subfiles to their texts in order, so one comparison checks count, order and content.
std::vector<std::string> TextsOf(const Document& document) {
  std::vector<std::string> texts;
  for (const Subfile& record : document.Subfiles()) texts.push_back(record.text);
  return texts;
}

TEST(DocumentTest, NewDocumentHoldsOneDefaultRecordWithNavigationOff) {
  const Document document;
  ASSERT_EQ(document.SubfileCount(), 1);
  EXPECT_EQ(document.CurrentIndex(), 0);
  const Subfile& record = document.Current();
  // "New File" has eight characters, and the closing NUL makes nine.
  EXPECT_EQ(record.length, 9);
  EXPECT_EQ(record.move_type, MoveType::kFrictioned);
  // The index stays -1 until a store gives the subfile its position.
  EXPECT_EQ(record.index, -1);
  EXPECT_EQ(record.text, "New File");
  EXPECT_FALSE(document.CanGoNext());
  EXPECT_FALSE(document.CanGoPrevious());
  EXPECT_EQ(document.DisplayName(), "New File");
  EXPECT_FALSE(document.HasFileName());
  EXPECT_FALSE(document.HasChanges());
}

TEST(DocumentTest, StoreCopiesTheShownTextIntoTheCurrentRecord) {
  std::vector<Subfile> subfiles = SubfilesOf({"a", "b", "c"});
  // Index 7 does not match position 2, so the later check shows Store replacing it.
  subfiles[2].index = 7;
  // Store must carry over a move type built from the stored number 9 without changing it.
  subfiles[2].move_type = StoredMoveType(9);
  Document document(std::move(subfiles), 2);
  document.Store("1\r\n2");
  const Subfile& record = document.Subfiles()[2];
  EXPECT_EQ(record.length, 5);
  EXPECT_EQ(record.text, "1\r\n2");
  EXPECT_EQ(record.move_type, StoredMoveType(9));
  EXPECT_EQ(record.index, 2);
  EXPECT_EQ(TextsOf(document), (std::vector<std::string>{"a", "b", "1\r\n2"}));
  EXPECT_EQ(document.CurrentIndex(), 2);
}

TEST(DocumentTest, StoreOfAnEmptyTextGivesLengthOne) {
  Document document(SubfilesOf({"a"}));
  document.Store("");
  // Even an empty text has its closing NUL, so the length never drops to zero here.
  EXPECT_EQ(document.Current().length, 1);
  EXPECT_EQ(document.Current().text, "");
}

TEST(DocumentTest, StoreEndsTheTextAtANul) {
  Document document(SubfilesOf({"a"}));
  // The explicit count of 4 puts the NUL and the "z" into the string. The stored text is "xy", and
  // its length 3 is two characters plus the closing NUL.
  document.Store(std::string("xy\0z", 4));
  EXPECT_EQ(document.Current().length, 3);
  EXPECT_EQ(document.Current().text, "xy");
}

// Describes one step in a document of three: the direction, the start and end positions, and which
// buttons may be used afterwards.
struct StepCase {
  const char* name;
  bool forward;
  int32_t from;
  int32_t to;
  bool can_go_next;
  bool can_go_previous;
};

// GoogleTest finds this by argument type and prints the case name in a failure instead of the raw
// bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SubfileStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(SubfileStepTest, StoresTheShownSubfileThenMoves) {
  const StepCase& c = GetParam();
  Document document(SubfilesOf({"a", "b", "c"}), c.from);
  if (c.forward) {
    document.Next("typed");
  } else {
    document.Previous("typed");
  }
  // This holds for the steps that stay in place too: at either end the text is stored although the
  // position does not move.
  EXPECT_EQ(document.Subfiles()[c.from].text, "typed");
  EXPECT_EQ(document.Subfiles()[c.from].index, c.from);
  EXPECT_EQ(document.CurrentIndex(), c.to);
  EXPECT_EQ(document.CanGoNext(), c.can_go_next);
  EXPECT_EQ(document.CanGoPrevious(), c.can_go_previous);
  EXPECT_EQ(document.SubfileCount(), 3);
  // Moving through the document changes nothing that was not typed.
  EXPECT_FALSE(document.HasChanges());
}

// Positions run from 0 to 2, so Next from 2 and Previous from 0 must stay put rather than wrap
// round.
const StepCase StepCases[] = {
    {"NextFromFirst", true, 0, 1, true, true},
    {"NextOntoLast", true, 1, 2, false, true},
    {"NextOnLastStays", true, 2, 2, false, true},
    {"PreviousFromLast", false, 2, 1, true, true},
    {"PreviousOntoFirst", false, 1, 0, true, false},
    {"PreviousOnFirstStays", false, 0, 0, true, false},
};

INSTANTIATE_TEST_SUITE_P(NextAndPrevious, SubfileStepTest, testing::ValuesIn(StepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentTest, AddNewStoresTheShownSubfileAndAppendsADefaultOne) {
  // Starts at the first subfile to show that the new one goes to the end, not after the current
  // one.
  Document document(SubfilesOf({"a", "b", "c"}), 0);
  document.AddNew("typed");
  EXPECT_EQ(TextsOf(document), (std::vector<std::string>{"typed", "b", "c", "New File"}));
  // Compares against a default subfile, so its index is still -1 although it stands at position 3.
  EXPECT_EQ(document.Subfiles()[3], Subfile{});
  EXPECT_EQ(document.CurrentIndex(), 3);
  EXPECT_FALSE(document.CanGoNext());
  EXPECT_TRUE(document.CanGoPrevious());
}

// Lists the texts left after a delete and the position shown then. Both ends matter, because
// removing a subfile can switch off Next or Previous.
struct DeleteCase {
  const char* name;
  int32_t current;
  std::vector<std::string> left;
  int32_t shown;
  bool can_go_next;
  bool can_go_previous;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class SubfileDeleteTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(SubfileDeleteTest, RemovesTheShownSubfile) {
  const DeleteCase& c = GetParam();
  Document document(SubfilesOf({"a", "b", "c"}), c.current);
  document.Delete();
  EXPECT_EQ(TextsOf(document), c.left);
  EXPECT_EQ(document.CurrentIndex(), c.shown);
  EXPECT_EQ(document.CanGoNext(), c.can_go_next);
  EXPECT_EQ(document.CanGoPrevious(), c.can_go_previous);
}

// The position stays the same when a later subfile moves up into it: deleting 1 from a, b, c shows
// c at 1. Deleting the last has no successor, so 2 falls back to 1.
const DeleteCase DeleteCases[] = {
    {"Last", 2, {"a", "b"}, 1, false, true},
    {"First", 0, {"b", "c"}, 0, true, false},
    {"Middle", 1, {"a", "c"}, 1, false, true},
};

INSTANTIATE_TEST_SUITE_P(OfThree, SubfileDeleteTest, testing::ValuesIn(DeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentTest, DeleteOfTheOnlySubfileKeepsItAndItsChosenMoveType) {
  Document document(SubfilesOf({"stored"}));
  // Chosen before the delete, so a reset to a default subfile would lose both this type and the
  // text.
  document.SetMoveType(MoveType::kConstant);
  document.Delete();
  ASSERT_EQ(document.SubfileCount(), 1);
  EXPECT_EQ(document.Current().text, "stored");
  EXPECT_EQ(document.Current().move_type, MoveType::kConstant);
}

TEST(DocumentTest, SetMoveTypeStoresOnlyTheMoveType) {
  Document document(SubfilesOf({"a", "b"}), 1);
  document.SetMoveType(MoveType::kAccelerated);
  EXPECT_EQ(document.Subfiles()[1].move_type, MoveType::kAccelerated);
  EXPECT_EQ(document.Subfiles()[1].text, "b");
  EXPECT_EQ(document.Subfiles()[1].index, 1);
  EXPECT_EQ(document.Subfiles()[0].move_type, MoveType::kFrictioned);
}

TEST(DocumentTest, IndexIsNotRenumbered) {
  Document document;
  document.AddNew("New File");
  document.AddNew("New File");
  document.Previous("New File");
  document.Previous("New File");
  // The indices before this are 0, 1 and 2. Removing the first leaves 1 and 2 at positions 0 and
  // 1, and only the next Store changes the shown one to 0.
  document.Delete();
  ASSERT_EQ(document.SubfileCount(), 2);
  EXPECT_EQ(document.Subfiles()[0].index, 1);
  EXPECT_EQ(document.Subfiles()[1].index, 2);
  document.Store("New File");
  EXPECT_EQ(document.Subfiles()[0].index, 0);
  EXPECT_EQ(document.Subfiles()[1].index, 2);
}

// What counts as a change: whatever alters what a save would write.
TEST(DocumentTest, ChangesAreEditsMoveTypesAddsAndDeletes) {
  const std::vector<std::pair<const char*, void (*)(Document&)>> changes = {
      {"text edited", [](Document& d) { d.NoteTextEdited(); }},
      {"move type chosen", [](Document& d) { d.SetMoveType(MoveType::kConstant); }},
      {"subfile added", [](Document& d) { d.AddNew("a"); }},
      {"subfile deleted", [](Document& d) { d.Delete(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Each change gets a fresh document, so one mark cannot hide a missing one. Two subfiles are
    // needed because deleting the only one removes nothing.
    Document document(SubfilesOf({"a", "b"}));
    change(document);
    EXPECT_TRUE(document.HasChanges());
  }
  Document document(SubfilesOf({"a"}));
  document.SetMoveType(MoveType::kFrictioned);  // the type it already has
  // Storing the same text is no change either, so neither call sets the mark.
  document.Store("a");
  EXPECT_FALSE(document.HasChanges());
}

TEST(DocumentTest, LoadedSubfilesShowFromSubfileZero) {
  // The first subfile's stored index is 5, yet the document starts at position 0: the index does
  // not choose what is shown.
  const Document document({Subfile{2, MoveType::kAccelerated, 5, "x"}, Subfile{}, Subfile{}});
  EXPECT_EQ(document.SubfileCount(), 3);
  EXPECT_EQ(document.CurrentIndex(), 0);
  EXPECT_EQ(document.Current().text, "x");
  EXPECT_TRUE(document.CanGoNext());
}

TEST(DocumentTest, IsNeverEmpty) {
  // An empty list is replaced by one default subfile, and the requested position 3 falls back to
  // 0.
  const Document document({}, 3);
  ASSERT_EQ(document.SubfileCount(), 1);
  EXPECT_EQ(document.CurrentIndex(), 0);
  EXPECT_EQ(document.Current(), Subfile{});
}

TEST(DocumentTest, CurrentStaysWithinTheSubfiles) {
  // With two subfiles the valid positions are 0 and 1, so 5 becomes 1 and -1 becomes 0.
  EXPECT_EQ(Document(SubfilesOf({"a", "b"}), 5).CurrentIndex(), 1);
  EXPECT_EQ(Document(SubfilesOf({"a", "b"}), -1).CurrentIndex(), 0);
}

}  // namespace
}  // namespace kestrum
