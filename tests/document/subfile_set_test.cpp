/*
 * Drives a subfile set through a fake editor, then checks both the stored records and the
 * controls. Text typed into the memo reaches a record only when the set stores the shown subfile,
 * which Next, Previous and AddNew do before they move. Delete and MoveTypeClick leave typed text
 * unstored. Most tests start from a fixture that has already shown one subfile, so the window and
 * the current record agree until the test changes the window.
 */
#include "document/subfile_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_editor.h"

namespace kestrum {
namespace {

constexpr std::string_view Name = "New File";

// A set of the given texts (Index = position), showing subfile `current`.
struct TSetFixture {
  TSubfileSet Set;
  TFakeEditor Editor;

  TSetFixture(const std::vector<std::string>& texts, int32_t current) {
    // A new set already holds one default record, which would shift every position by one if it
    // stayed.
    Set.Subfiles.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Length is one more than the number of characters, so "b\r\nc" gets 5. Index starts equal
      // to the position, and MoveType starts at 0.
      Set.Subfiles.push_back(
          {static_cast<int32_t>(texts[i].size() + 1), 0, static_cast<int32_t>(i), texts[i]});
    }
    Set.CurrentSubfile = current;
    Set.ShowSubfile(Editor, Name);
    // Forgets the calls made by this first display, so that a test sees only those it causes
    // itself.
    Editor.Calls.clear();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TSubfile& record : Set.Subfiles) texts.push_back(record.Text);
    return texts;
  }
};

TEST(SubfileSetTest, NewSetHoldsOneDefaultRecord) {
  const TSubfileSet set;
  ASSERT_EQ(set.SubfileCount(), 1);
  EXPECT_EQ(set.CurrentSubfile, 0);
  const TSubfile& record = set.Subfiles[0];
  // The eight characters of "New File" plus one.
  EXPECT_EQ(record.Length, 9);
  EXPECT_EQ(record.MoveType, 0);
  // A record has Index -1 until it is first stored, when it takes its position at that moment.
  EXPECT_EQ(record.Index, -1);
  EXPECT_EQ(record.Text, "New File");
}

TEST(SubfileSetTest, ShowSubfileSetsTheControlsInOrder) {
  TSetFixture f({"a", "b\r\nc", "d"}, 1);
  f.Set.Subfiles[1].MoveType = 2;
  f.Set.ShowSubfile(f.Editor, "C:\\x.adp");
  // The whole list is compared, so an extra call, a missing one or a changed order fails the test.
  // Subfile 1 of three has a neighbour on each side, hence both buttons are on.
  EXPECT_EQ(f.Editor.Calls, (std::vector<std::string>{"Next on", "Previous on", "Number 1",
                                                      "AddNew on", "MoveType 2", "Memo b\r\nc",
                                                      "Caption Kestrum 1.5 : C:\\x.adp"}));
}

TEST(SubfileSetTest, NewDocumentShowsSubfileZeroWithNavigationOff) {
  TSubfileSet set;
  TFakeEditor editor;
  // Emptied first, so the text found below can only have come from ShowSubfile.
  editor.Memo.clear();
  set.ShowSubfile(editor, Name);
  EXPECT_EQ(editor.Memo, "New File");
  EXPECT_EQ(editor.MoveType, 0);
  EXPECT_EQ(editor.SubfileNumber, "0");
  EXPECT_FALSE(editor.NextEnabled);
  EXPECT_FALSE(editor.PreviousEnabled);
  EXPECT_TRUE(editor.AddNewEnabled);
  EXPECT_EQ(editor.Caption, "Kestrum 1.5 : New File");
}

TEST(SubfileSetTest, ShowSubfileGivesTheEditorTheWholeText) {
  TSetFixture f({std::string("ab\0cd", 5)}, 0);
  EXPECT_EQ(f.Editor.GivenMemo, std::string("ab\0cd", 5));
  // The set hands over all five characters, and it is the fake's memo that ends at the NUL.
  EXPECT_EQ(f.Editor.Memo, "ab");
}

TEST(SubfileSetTest, StoreSubfileCopiesTheWindowIntoTheCurrentRecord) {
  TSetFixture f({"a", "b", "c"}, 2);
  // A value that differs from the position, to show that storing writes the position 2 over it.
  f.Set.Subfiles[2].Index = 7;
  f.Editor.Memo = "1\r\n2";
  f.Editor.MoveType = 1;
  f.Set.StoreSubfile(f.Editor);
  const TSubfile& record = f.Set.Subfiles[2];
  EXPECT_EQ(record.Length, 5);
  EXPECT_EQ(record.Text, "1\r\n2");
  EXPECT_EQ(record.MoveType, 1);
  EXPECT_EQ(record.Index, 2);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"a", "b", "1\r\n2"}));
  EXPECT_EQ(f.Set.CurrentSubfile, 2);
  // Storing only reads from the window and sets no control.
  EXPECT_TRUE(f.Editor.Calls.empty());
}

TEST(SubfileSetTest, StoreSubfileOfAnEmptyMemoGivesLengthOne) {
  TSetFixture f({"a"}, 0);
  f.Editor.Memo.clear();
  f.Set.StoreSubfile(f.Editor);
  EXPECT_EQ(f.Set.Subfiles[0].Length, 1);
  EXPECT_EQ(f.Set.Subfiles[0].Text, "");
}

TEST(SubfileSetTest, StoreSubfileEndsTheTextAtANul) {
  TSetFixture f({"a"}, 0);
  f.Editor.Memo = std::string("xy\0z", 4);
  f.Set.StoreSubfile(f.Editor);
  // Only "xy" is kept from the four characters given, so Length is 2 + 1. It is counted from the
  // shortened text, not from what the memo held.
  EXPECT_EQ(f.Set.Subfiles[0].Length, 3);
  EXPECT_EQ(f.Set.Subfiles[0].Text, "xy");
}

TEST(SubfileSetTest, StoreSubfileKeepsAMoveTypeOfNone) {
  TSetFixture f({"a"}, 0);
  f.Editor.MoveType = -1;
  f.Set.StoreSubfile(f.Editor);
  EXPECT_EQ(f.Set.Subfiles[0].MoveType, -1);
}

struct TStepCase {
  const char* Name;
  bool Forward;
  int32_t From;
  int32_t To;
  bool NextEnabled;
  bool PreviousEnabled;
};

// gtest finds this by argument type, so it has to stay in the namespace of the type. Without it a
// failure would print the raw bytes of the case.
void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.Name; }

class SubfileStepTest : public testing::TestWithParam<TStepCase> {};

TEST_P(SubfileStepTest, StoresTheShownSubfileThenMoves) {
  const TStepCase& c = GetParam();
  TSetFixture f({"a", "b", "c"}, c.From);
  f.Editor.Memo = "typed";
  f.Editor.MoveType = 2;
  if (c.Forward) {
    f.Set.Next(f.Editor, Name);
  } else {
    f.Set.Previous(f.Editor, Name);
  }
  // Holds even when the step cannot move. For NextOnLastStays, record 2 takes "typed" and is then
  // shown again, so the memo check below expects "typed" too.
  EXPECT_EQ(f.Set.Subfiles[c.From].Text, "typed");
  EXPECT_EQ(f.Set.Subfiles[c.From].MoveType, 2);
  EXPECT_EQ(f.Set.Subfiles[c.From].Index, c.From);
  EXPECT_EQ(f.Set.CurrentSubfile, c.To);
  EXPECT_EQ(f.Editor.Memo, f.Set.Subfiles[c.To].Text);
  EXPECT_EQ(f.Editor.SubfileNumber, std::to_string(c.To));
  EXPECT_EQ(f.Editor.NextEnabled, c.NextEnabled);
  EXPECT_EQ(f.Editor.PreviousEnabled, c.PreviousEnabled);
  EXPECT_EQ(f.Set.SubfileCount(), 3);
}

// Next is on while a subfile follows the shown one, and Previous while one precedes it. Of three,
// showing 1 turns both on and showing 2 turns Next off.
const TStepCase StepCases[] = {
    {"NextFromFirst", true, 0, 1, true, true},
    {"NextOntoLast", true, 1, 2, false, true},
    {"NextOnLastStays", true, 2, 2, false, true},
    {"PreviousFromLast", false, 2, 1, true, true},
    {"PreviousOntoFirst", false, 1, 0, true, false},
    {"PreviousOnFirstStays", false, 0, 0, true, false},
};

// The case names become part of the test names, so gtest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(NextAndPrevious, SubfileStepTest, testing::ValuesIn(StepCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SubfileSetTest, AddNewOnOneSubfileStoresItAndShowsTheNewOne) {
  TSetFixture f({"first"}, 0);
  f.Editor.Memo = "typed";
  f.Editor.MoveType = 1;
  f.Set.AddNew(f.Editor, Name);
  ASSERT_EQ(f.Set.SubfileCount(), 2);
  EXPECT_EQ(f.Set.Subfiles[0].Text, "typed");
  EXPECT_EQ(f.Set.Subfiles[0].MoveType, 1);
  EXPECT_EQ(f.Set.CurrentSubfile, 1);
  EXPECT_EQ(f.Editor.Memo, "New File");
  EXPECT_EQ(f.Editor.MoveType, 0);
  EXPECT_EQ(f.Editor.SubfileNumber, "1");
  EXPECT_TRUE(f.Editor.PreviousEnabled);
  EXPECT_FALSE(f.Editor.NextEnabled);
}

TEST(SubfileSetTest, AddNewFromSubfileZeroOfThreeAppends) {
  TSetFixture f({"a", "b", "c"}, 0);
  f.Editor.Memo = "typed";
  f.Set.AddNew(f.Editor, Name);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"typed", "b", "c", "New File"}));
  // The new record goes to the end, not after the shown one, and keeps -1 because it has been
  // shown but not yet stored.
  EXPECT_EQ(f.Set.Subfiles[3].Index, -1);
  EXPECT_EQ(f.Set.CurrentSubfile, 3);
  EXPECT_EQ(f.Editor.SubfileNumber, "3");
  EXPECT_FALSE(f.Editor.NextEnabled);
  EXPECT_TRUE(f.Editor.PreviousEnabled);
}

struct TDeleteCase {
  const char* Name;
  int32_t Current;
  std::vector<std::string> Left;
  int32_t Shown;
  bool NextEnabled;
  bool PreviousEnabled;
};

void PrintTo(const TDeleteCase& c, std::ostream* os) { *os << c.Name; }

class SubfileDeleteTest : public testing::TestWithParam<TDeleteCase> {};

TEST_P(SubfileDeleteTest, RemovesTheShownSubfileWithoutStoringIt) {
  const TDeleteCase& c = GetParam();
  TSetFixture f({"a", "b", "c"}, c.Current);
  // If Delete stored the window first, or stored it into the neighbour shown next, this text would
  // turn up in the checks below.
  f.Editor.Memo = "typed, never stored";
  f.Set.Delete(f.Editor, Name);
  EXPECT_EQ(f.Texts(), c.Left);
  EXPECT_EQ(f.Set.CurrentSubfile, c.Shown);
  EXPECT_EQ(f.Editor.Memo, c.Left[c.Shown]);
  EXPECT_EQ(f.Editor.SubfileNumber, std::to_string(c.Shown));
  EXPECT_EQ(f.Editor.NextEnabled, c.NextEnabled);
  EXPECT_EQ(f.Editor.PreviousEnabled, c.PreviousEnabled);
}

// The position stays the same, so the following subfile moves into view: deleting 1 of "a", "b",
// "c" shows "c" at 1. Only deleting the last steps back, from 2 to 1.
const TDeleteCase DeleteCases[] = {
    {"Last", 2, {"a", "b"}, 1, false, true},
    {"First", 0, {"b", "c"}, 0, true, false},
    {"Middle", 1, {"a", "c"}, 1, false, true},
};

INSTANTIATE_TEST_SUITE_P(OfThree, SubfileDeleteTest, testing::ValuesIn(DeleteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SubfileSetTest, DeleteOfTheOnlySubfileRedisplaysItsStoredText) {
  TSetFixture f({"stored"}, 0);
  f.Editor.Memo = "typed since";
  f.Editor.MoveType = 2;
  // Puts the move type in the record at once, which is why it survives the redisplay while the
  // typed text is lost.
  f.Set.MoveTypeClick(2);
  f.Set.Delete(f.Editor, Name);
  ASSERT_EQ(f.Set.SubfileCount(), 1);
  EXPECT_EQ(f.Set.Subfiles[0].Text, "stored");
  EXPECT_EQ(f.Editor.Memo, "stored");
  EXPECT_EQ(f.Editor.MoveType, 2);
  EXPECT_EQ(f.Editor.SubfileNumber, "0");
  EXPECT_FALSE(f.Editor.NextEnabled);
  EXPECT_FALSE(f.Editor.PreviousEnabled);
}

TEST(SubfileSetTest, MoveTypeClickStoresOnlyTheMoveType) {
  TSetFixture f({"a", "b"}, 1);
  f.Editor.Memo = "typed";
  f.Set.MoveTypeClick(1);
  EXPECT_EQ(f.Set.Subfiles[1].MoveType, 1);
  EXPECT_EQ(f.Set.Subfiles[1].Text, "b");
  EXPECT_EQ(f.Set.Subfiles[1].Index, 1);
  EXPECT_EQ(f.Set.Subfiles[0].MoveType, 0);
  EXPECT_TRUE(f.Editor.Calls.empty());
}

TEST(SubfileSetTest, IndexIsNotRenumbered) {
  TSubfileSet set;
  TFakeEditor editor;
  set.AddNew(editor, Name);
  set.AddNew(editor, Name);
  set.Previous(editor, Name);
  set.Previous(editor, Name);
  // The moves so far have stored all three records, giving them Index 0, 1 and 2. Deleting the
  // first leaves 1 and 2 at positions 0 and 1.
  set.Delete(editor, Name);
  ASSERT_EQ(set.SubfileCount(), 2);
  EXPECT_EQ(set.Subfiles[0].Index, 1);
  EXPECT_EQ(set.Subfiles[1].Index, 2);
  // Storing corrects only the shown record, so its Index becomes 0 and the other keeps 2 although
  // it is at position 1.
  set.StoreSubfile(editor);
  EXPECT_EQ(set.Subfiles[0].Index, 0);
  EXPECT_EQ(set.Subfiles[1].Index, 2);
}

TEST(SubfileSetTest, ReplaceShowsFromSubfileZero) {
  TSetFixture f({"a", "b"}, 1);
  f.Set.Replace({TSubfile{2, 1, 5, "x"}, TSubfile{}, TSubfile{}});
  EXPECT_EQ(f.Set.SubfileCount(), 3);
  // The old position 1 would still be valid among three records, so this shows that Replace resets
  // it and does not merely limit it.
  EXPECT_EQ(f.Set.CurrentSubfile, 0);
  EXPECT_EQ(f.Set.Subfiles[0].Text, "x");
}

}  // namespace
}  // namespace kestrum
