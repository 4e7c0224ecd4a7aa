#include "document/document.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fake_editor.h"

namespace kestrum {
namespace {

// The subfiles of the given texts (index = position, move type 0).
std::vector<Subfile> SubfilesOf(const std::vector<std::string>& texts) {
  std::vector<Subfile> subfiles;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    subfiles.push_back(
        {static_cast<int32_t>(texts[i].size() + 1), 0, static_cast<int32_t>(i), texts[i]});
  }
  return subfiles;
}

// A document of the given subfiles, showing subfile `current`.
struct DocumentFixture {
  Document document;
  FakeEditor editor;

  DocumentFixture(std::vector<Subfile> subfiles, int32_t current)
      : document(std::move(subfiles), current) {
    document.ShowSubfile(editor);
    editor.calls.clear();
  }
  DocumentFixture(std::initializer_list<std::string> texts, int32_t current)
      : DocumentFixture(SubfilesOf(texts), current) {}
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Subfile& record : document.Subfiles()) texts.push_back(record.text);
    return texts;
  }
};

TEST(DocumentTest, NewDocumentHoldsOneDefaultRecord) {
  const Document set;
  ASSERT_EQ(set.SubfileCount(), 1);
  EXPECT_EQ(set.CurrentIndex(), 0);
  const Subfile& record = set.Subfiles()[0];
  EXPECT_EQ(record.length, 9);
  EXPECT_EQ(record.move_type, 0);
  EXPECT_EQ(record.index, -1);
  EXPECT_EQ(record.text, "New File");
}

TEST(DocumentTest, ShowSubfileSetsTheControlsInOrder) {
  std::vector<Subfile> subfiles = SubfilesOf({"a", "b\r\nc", "d"});
  subfiles[1].move_type = 2;
  DocumentFixture f(std::move(subfiles), 1);
  f.document.ShowSubfile(f.editor);
  EXPECT_EQ(f.editor.calls, (std::vector<std::string>{"Next on", "Previous on", "Number 1",
                                                      "AddNew on", "MoveType 2", "Memo b\r\nc",
                                                      "Name New File"}));
}

TEST(DocumentTest, NewDocumentShowsSubfileZeroWithNavigationOff) {
  Document set;
  FakeEditor editor;
  editor.memo.clear();
  set.ShowSubfile(editor);
  EXPECT_EQ(editor.memo, "New File");
  EXPECT_EQ(editor.move_type, 0);
  EXPECT_EQ(editor.subfile_number, "0");
  EXPECT_FALSE(editor.next_enabled);
  EXPECT_FALSE(editor.previous_enabled);
  EXPECT_TRUE(editor.add_new_enabled);
  EXPECT_EQ(editor.document_name, "New File");
}

TEST(DocumentTest, ShowSubfileGivesTheEditorTheWholeText) {
  DocumentFixture f({std::string("ab\0cd", 5)}, 0);
  EXPECT_EQ(f.editor.given_memo, std::string("ab\0cd", 5));
  EXPECT_EQ(f.editor.memo, "ab");
}

TEST(DocumentTest, StoreSubfileCopiesTheWindowIntoTheCurrentRecord) {
  std::vector<Subfile> subfiles = SubfilesOf({"a", "b", "c"});
  subfiles[2].index = 7;
  DocumentFixture f(std::move(subfiles), 2);
  f.editor.memo = "1\r\n2";
  f.editor.move_type = 1;
  f.document.StoreSubfile(f.editor);
  const Subfile& record = f.document.Subfiles()[2];
  EXPECT_EQ(record.length, 5);
  EXPECT_EQ(record.text, "1\r\n2");
  EXPECT_EQ(record.move_type, 1);
  EXPECT_EQ(record.index, 2);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"a", "b", "1\r\n2"}));
  EXPECT_EQ(f.document.CurrentIndex(), 2);
  EXPECT_TRUE(f.editor.calls.empty());
}

TEST(DocumentTest, StoreSubfileOfAnEmptyMemoGivesLengthOne) {
  DocumentFixture f({"a"}, 0);
  f.editor.memo.clear();
  f.document.StoreSubfile(f.editor);
  EXPECT_EQ(f.document.Subfiles()[0].length, 1);
  EXPECT_EQ(f.document.Subfiles()[0].text, "");
}

TEST(DocumentTest, StoreSubfileEndsTheTextAtANul) {
  DocumentFixture f({"a"}, 0);
  f.editor.memo = std::string("xy\0z", 4);
  f.document.StoreSubfile(f.editor);
  EXPECT_EQ(f.document.Subfiles()[0].length, 3);
  EXPECT_EQ(f.document.Subfiles()[0].text, "xy");
}

TEST(DocumentTest, StoreSubfileKeepsAMoveTypeOfNone) {
  DocumentFixture f({"a"}, 0);
  f.editor.move_type = -1;
  f.document.StoreSubfile(f.editor);
  EXPECT_EQ(f.document.Subfiles()[0].move_type, -1);
}

struct StepCase {
  const char* name;
  bool forward;
  int32_t from;
  int32_t to;
  bool next_enabled;
  bool previous_enabled;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SubfileStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(SubfileStepTest, StoresTheShownSubfileThenMoves) {
  const StepCase& c = GetParam();
  DocumentFixture f({"a", "b", "c"}, c.from);
  f.editor.memo = "typed";
  f.editor.move_type = 2;
  if (c.forward) {
    f.document.Next(f.editor);
  } else {
    f.document.Previous(f.editor);
  }
  EXPECT_EQ(f.document.Subfiles()[c.from].text, "typed");
  EXPECT_EQ(f.document.Subfiles()[c.from].move_type, 2);
  EXPECT_EQ(f.document.Subfiles()[c.from].index, c.from);
  EXPECT_EQ(f.document.CurrentIndex(), c.to);
  EXPECT_EQ(f.editor.memo, f.document.Subfiles()[c.to].text);
  EXPECT_EQ(f.editor.subfile_number, std::to_string(c.to));
  EXPECT_EQ(f.editor.next_enabled, c.next_enabled);
  EXPECT_EQ(f.editor.previous_enabled, c.previous_enabled);
  EXPECT_EQ(f.document.SubfileCount(), 3);
}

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

TEST(DocumentTest, AddNewOnOneSubfileStoresItAndShowsTheNewOne) {
  DocumentFixture f({"first"}, 0);
  f.editor.memo = "typed";
  f.editor.move_type = 1;
  f.document.AddNew(f.editor);
  ASSERT_EQ(f.document.SubfileCount(), 2);
  EXPECT_EQ(f.document.Subfiles()[0].text, "typed");
  EXPECT_EQ(f.document.Subfiles()[0].move_type, 1);
  EXPECT_EQ(f.document.CurrentIndex(), 1);
  EXPECT_EQ(f.editor.memo, "New File");
  EXPECT_EQ(f.editor.move_type, 0);
  EXPECT_EQ(f.editor.subfile_number, "1");
  EXPECT_TRUE(f.editor.previous_enabled);
  EXPECT_FALSE(f.editor.next_enabled);
}

TEST(DocumentTest, AddNewFromSubfileZeroOfThreeAppends) {
  DocumentFixture f({"a", "b", "c"}, 0);
  f.editor.memo = "typed";
  f.document.AddNew(f.editor);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"typed", "b", "c", "New File"}));
  EXPECT_EQ(f.document.Subfiles()[3].index, -1);
  EXPECT_EQ(f.document.CurrentIndex(), 3);
  EXPECT_EQ(f.editor.subfile_number, "3");
  EXPECT_FALSE(f.editor.next_enabled);
  EXPECT_TRUE(f.editor.previous_enabled);
}

struct DeleteCase {
  const char* name;
  int32_t current;
  std::vector<std::string> left;
  int32_t shown;
  bool next_enabled;
  bool previous_enabled;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class SubfileDeleteTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(SubfileDeleteTest, RemovesTheShownSubfileWithoutStoringIt) {
  const DeleteCase& c = GetParam();
  DocumentFixture f({"a", "b", "c"}, c.current);
  f.editor.memo = "typed, never stored";
  f.document.Delete(f.editor);
  EXPECT_EQ(f.Texts(), c.left);
  EXPECT_EQ(f.document.CurrentIndex(), c.shown);
  EXPECT_EQ(f.editor.memo, c.left[c.shown]);
  EXPECT_EQ(f.editor.subfile_number, std::to_string(c.shown));
  EXPECT_EQ(f.editor.next_enabled, c.next_enabled);
  EXPECT_EQ(f.editor.previous_enabled, c.previous_enabled);
}

const DeleteCase DeleteCases[] = {
    {"Last", 2, {"a", "b"}, 1, false, true},
    {"First", 0, {"b", "c"}, 0, true, false},
    {"Middle", 1, {"a", "c"}, 1, false, true},
};

INSTANTIATE_TEST_SUITE_P(OfThree, SubfileDeleteTest, testing::ValuesIn(DeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentTest, DeleteOfTheOnlySubfileRedisplaysItsStoredText) {
  DocumentFixture f({"stored"}, 0);
  f.editor.memo = "typed since";
  f.editor.move_type = 2;
  f.document.SetMoveType(2);
  f.document.Delete(f.editor);
  ASSERT_EQ(f.document.SubfileCount(), 1);
  EXPECT_EQ(f.document.Subfiles()[0].text, "stored");
  EXPECT_EQ(f.editor.memo, "stored");
  EXPECT_EQ(f.editor.move_type, 2);
  EXPECT_EQ(f.editor.subfile_number, "0");
  EXPECT_FALSE(f.editor.next_enabled);
  EXPECT_FALSE(f.editor.previous_enabled);
}

TEST(DocumentTest, SetMoveTypeStoresOnlyTheMoveType) {
  DocumentFixture f({"a", "b"}, 1);
  f.editor.memo = "typed";
  f.document.SetMoveType(1);
  EXPECT_EQ(f.document.Subfiles()[1].move_type, 1);
  EXPECT_EQ(f.document.Subfiles()[1].text, "b");
  EXPECT_EQ(f.document.Subfiles()[1].index, 1);
  EXPECT_EQ(f.document.Subfiles()[0].move_type, 0);
  EXPECT_TRUE(f.editor.calls.empty());
}

TEST(DocumentTest, IndexIsNotRenumbered) {
  Document set;
  FakeEditor editor;
  set.AddNew(editor);
  set.AddNew(editor);
  set.Previous(editor);
  set.Previous(editor);
  set.Delete(editor);
  ASSERT_EQ(set.SubfileCount(), 2);
  EXPECT_EQ(set.Subfiles()[0].index, 1);
  EXPECT_EQ(set.Subfiles()[1].index, 2);
  set.StoreSubfile(editor);
  EXPECT_EQ(set.Subfiles()[0].index, 0);
  EXPECT_EQ(set.Subfiles()[1].index, 2);
}

TEST(DocumentTest, LoadedSubfilesShowFromSubfileZero) {
  const Document document({Subfile{2, 1, 5, "x"}, Subfile{}, Subfile{}});
  EXPECT_EQ(document.SubfileCount(), 3);
  EXPECT_EQ(document.CurrentIndex(), 0);
  EXPECT_EQ(document.Subfiles()[0].text, "x");
}

TEST(DocumentTest, IsNeverEmpty) {
  const Document document({}, 3);
  ASSERT_EQ(document.SubfileCount(), 1);
  EXPECT_EQ(document.CurrentIndex(), 0);
  EXPECT_EQ(document.Subfiles()[0], Subfile{});
}

TEST(DocumentTest, CurrentStaysWithinTheSubfiles) {
  EXPECT_EQ(Document(SubfilesOf({"a", "b"}), 5).CurrentIndex(), 1);
  EXPECT_EQ(Document(SubfilesOf({"a", "b"}), -1).CurrentIndex(), 0);
}

}  // namespace
}  // namespace kestrum
