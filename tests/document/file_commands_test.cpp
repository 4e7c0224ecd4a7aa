/*
 * Checks opening and saving through free functions that work on a subfile set, a record of file
 * names and an editor. Opening replaces the set and names and then shows the result in the editor,
 * while Save As takes the shown text from the editor into the set before writing. The failure
 * tests check that the names are untouched, and many also check that the editor received no calls.
 * The flow tests follow indices and texts from editing into a file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "adp_bytes.h"
#include "damaged_files.h"
#include "document/file_names.h"
#include "document/positions_file.h"
#include "fake_editor.h"
#include "failing_write.h"
#include "memory_limit.h"
#include "temp_dir.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

// A document of two subfiles, shown at subfile 1 with unsaved typing.
class FileCommandsTest : public testing::Test {
 protected:
  // The set holds "b" with move type 2 while the editor shows "typed" with 1. The gap between them
  // reveals whether a command stored the shown values.
  void SetUp() override {
    Set.Replace({TSubfile{2, 1, 0, "a"}, TSubfile{2, 2, 1, "b"}});
    Set.CurrentSubfile = 1;
    Editor.Memo = "typed";
    Editor.MoveType = 1;
  }
  // Tests pass a default TFileNames for a document that never had a file, so a half-updated name
  // shows up as a difference.
  void ExpectUnchanged(const TFileNames& names) const {
    EXPECT_EQ(Names.HasFileName, names.HasFileName);
    EXPECT_EQ(Names.SavedFileName, names.SavedFileName);
    EXPECT_EQ(Names.DocumentName, names.DocumentName);
  }

  TTempDir Dir;
  TSubfileSet Set;
  TFileNames Names;
  TFakeEditor Editor;
};

TEST_F(FileCommandsTest, OpenReplacesTheSetAndNamesTheDocument) {
  const std::string path = Dir.File("three.adp");
  // The stored indices start at 4 and the first move type is 2, so values read from the file
  // cannot be mistaken for defaults.
  WriteFile(path, AdpHeader(3) + AdpRecord(4, 2, "1\r\n2\0"s) + AdpRecord(5, 0, "x\0"s) +
                      AdpRecord(6, 1, "y\0"s));
  ASSERT_TRUE(OpenDocument(path, Set, Names, Editor));
  ASSERT_EQ(Set.SubfileCount(), 3);
  EXPECT_EQ(Set.CurrentSubfile, 0);
  EXPECT_EQ(Set.Subfiles[0].Index, 4);
  EXPECT_TRUE(Names.HasFileName);
  EXPECT_EQ(Names.SavedFileName, path);
  EXPECT_EQ(Names.DocumentName, path);
  EXPECT_EQ(Editor.Memo, "1\r\n2");
  EXPECT_EQ(Editor.MoveType, 2);
  // The number shown is the position counted from zero, not the stored index 4.
  EXPECT_EQ(Editor.SubfileNumber, "0");
  EXPECT_TRUE(Editor.NextEnabled);
  EXPECT_FALSE(Editor.PreviousEnabled);
  EXPECT_EQ(Editor.Caption, "Kestrum 1.5 : " + path);
}

TEST_F(FileCommandsTest, OpenOfOneSubfileLeavesNextDisabled) {
  const std::string path = Dir.File("one.adp");
  WriteFile(path, AdpHeader(1) + AdpRecord(0, 0, "z\0"s));
  ASSERT_TRUE(OpenDocument(path, Set, Names, Editor));
  EXPECT_FALSE(Editor.NextEnabled);
  EXPECT_FALSE(Editor.PreviousEnabled);
}

TEST_F(FileCommandsTest, OpenOfAMissingFileChangesNothing) {
  EXPECT_FALSE(OpenDocument(Dir.File("missing.adp"), Set, Names, Editor));
  // The folder itself exists, so this covers a path that is present but is not a file.
  EXPECT_FALSE(OpenDocument(Dir.Path, Set, Names, Editor));
  ExpectUnchanged(TFileNames{});
  EXPECT_EQ(Set.SubfileCount(), 2);
  EXPECT_EQ(Set.CurrentSubfile, 1);
  EXPECT_EQ(Editor.Memo, "typed");
  // An empty log shows that the editor was not even given the same values again.
  EXPECT_TRUE(Editor.Calls.empty());
}

class OpenDamagedTest : public FileCommandsTest,
                        public testing::WithParamInterface<TDamagedCase> {};

TEST_P(OpenDamagedTest, KeepsTheDocument) {
  const std::string path = Dir.File("damaged.adp");
  WriteFile(path, GetParam().Bytes);
  EXPECT_FALSE(OpenDocument(path, Set, Names, Editor));
  ExpectUnchanged(TFileNames{});
  ASSERT_EQ(Set.SubfileCount(), 2);
  EXPECT_EQ(Set.CurrentSubfile, 1);
  // The shown text is still only in the editor. A failed open must neither store it nor discard
  // it.
  EXPECT_EQ(Set.Subfiles[1].Text, "b");
  EXPECT_EQ(Editor.Memo, "typed");
  EXPECT_TRUE(Editor.Calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, OpenDamagedTest, testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A sound start promising 2 GB of text, more than the process may take.
TEST_F(FileCommandsTest, OpenOfAFileTooBigForMemoryKeepsTheDocument) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  const std::string path = Dir.File("huge.adp");
  WriteFile(path, AdpHeader(1) + Le32(0) + Le32(0) + Le32(0x7FFFFFF0));
  // The 140 bytes are the 128-byte file header and the 12-byte record header. Using off_t avoids
  // an int overflow, since the sum of 2147483772 is above INT32_MAX.
  ASSERT_EQ(truncate(path.c_str(), off_t{140} + 0x7FFFFFF0), 0);
  bool opened = true;
  {
    // The block confines the 256 MiB limit to the open, so the checks afterwards run without it.
    const MemoryLimit limit(256 << 20);
    opened = OpenDocument(path, Set, Names, Editor);
  }
  EXPECT_FALSE(opened);
  ExpectUnchanged(TFileNames{});
  ASSERT_EQ(Set.SubfileCount(), 2);
  EXPECT_EQ(Editor.Memo, "typed");
  EXPECT_TRUE(Editor.Calls.empty());
}

TEST_F(FileCommandsTest, SaveAsAppendsTheExtensionAndNamesTheDocument) {
  const std::string chosen = Dir.File("doc");
  ASSERT_TRUE(SaveDocumentAs(chosen, Set, Names, Editor));
  const std::string path = chosen + ".adp";
  EXPECT_TRUE(Names.HasFileName);
  EXPECT_EQ(Names.SavedFileName, path);
  EXPECT_EQ(Names.DocumentName, path);
  EXPECT_EQ(Editor.Caption, "Kestrum 1.5 : " + path);
  // Save As read this from the editor, as the set held "b" before the call.
  EXPECT_EQ(Set.Subfiles[1].Text, "typed");
  EXPECT_EQ(ReadFile(path), WritePositionsFile(Set.Subfiles));
  EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(FileCommandsTest, SaveAsKeepsAChosenExtension) {
  ASSERT_TRUE(SaveDocumentAs(Dir.File("doc."), Set, Names, Editor));
  // The final dot already counts as an extension, so ".adp" is not added.
  EXPECT_EQ(Names.SavedFileName, Dir.File("doc."));
  EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"doc."});
}

TEST_F(FileCommandsTest, SaveAsIntoAMissingFolderStoresNothing) {
  EXPECT_FALSE(SaveDocumentAs(Dir.File("missing/doc"), Set, Names, Editor));
  ExpectUnchanged(TFileNames{});
  EXPECT_EQ(Set.Subfiles[1].Text, "b");
  // The editor shows move type 1, so a 2 here proves that the failed save stored neither the type
  // nor the text.
  EXPECT_EQ(Set.Subfiles[1].MoveType, 2);
  EXPECT_TRUE(Editor.Calls.empty());
  EXPECT_TRUE(Dir.Entries().empty());
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsTheOldFileAndTheNames) {
  const std::string path = Dir.File("doc.adp");
  const std::string old = AdpHeader(1) + AdpRecord(0, 0, "old\0"s);
  WriteFile(path, old);
  // The replaced write step fails partway, which must leave the earlier file whole and the names
  // unset.
  EXPECT_FALSE(SaveDocumentAs(path, Set, Names, Editor, FailHalfway));
  EXPECT_EQ(ReadFile(path), old);
  ExpectUnchanged(TFileNames{});
  EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(FileCommandsTest, SaveAsOfAnOpenedDocumentLeavesTheOpenedFile) {
  const std::string opened = Dir.File("opened.adp");
  const std::string bytes = AdpHeader(1) + AdpRecord(3, 1, "5\r\n6\0"s);
  WriteFile(opened, bytes);
  ASSERT_TRUE(OpenDocument(opened, Set, Names, Editor));
  // Changes only what the editor shows. The save has to fetch it from there.
  Editor.Memo = "changed";
  ASSERT_TRUE(SaveDocumentAs(Dir.File("copy"), Set, Names, Editor));
  EXPECT_EQ(ReadFile(opened), bytes);
  EXPECT_EQ(Names.SavedFileName, Dir.File("copy.adp"));
  // The index changes from 3 to 0, the subfile's position, while move type 1 comes back from the
  // editor unchanged.
  EXPECT_EQ(ReadFile(Dir.File("copy.adp")), AdpHeader(1) + AdpRecord(0, 1, "changed\0"s));
}

TEST_F(FileCommandsTest, SaveWritesToTheSavedNameAndShows) {
  const std::string path = Dir.File("doc.adp");
  WriteFile(path, "old");
  // The names are filled in by hand, so the save has to take its path from them without an earlier
  // Save As.
  Names = {true, path, path};
  Set.StoreSubfile(Editor);
  ASSERT_TRUE(SaveDocument(Set, Names, Editor));
  EXPECT_EQ(ReadFile(path), WritePositionsFile(Set.Subfiles));
  EXPECT_EQ(Editor.Caption, "Kestrum 1.5 : " + path);
  // Saving shows the document again but stays at subfile 1.
  EXPECT_EQ(Editor.SubfileNumber, "1");
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFile) {
  const std::string path = Dir.File("doc.adp");
  // The file is never opened in this test, so its bytes need not form a valid positions file.
  const std::string old = "old\0bytes"s;
  WriteFile(path, old);
  Names = {true, path, path};
  EXPECT_FALSE(SaveDocument(Set, Names, Editor, FailHalfway));
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_FALSE((SaveDocument(Set, TFileNames{true, Dir.File("missing/doc.adp"), "x"}, Editor)));
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_TRUE(Editor.Calls.empty());
  EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"doc.adp"});
}

// Add New twice, Previous twice, Delete on subfile 0, then Save on a new document.
TEST(DocumentFlowTest, IndicesSurviveDeleteIntoTheFile) {
  TTempDir dir;
  TSubfileSet set;
  TFileNames names;
  TFakeEditor editor;
  // Fills the editor from the new set first, because the following steps store whatever the editor
  // holds.
  set.ShowSubfile(editor, names.DocumentName);
  set.AddNew(editor, names.DocumentName);
  set.AddNew(editor, names.DocumentName);
  set.Previous(editor, names.DocumentName);
  set.Previous(editor, names.DocumentName);
  // The three subfiles have indices 0, 1 and 2 by now. Deleting the first leaves 1 and 2, and
  // storing the shown one turns 1 into 0.
  set.Delete(editor, names.DocumentName);
  set.StoreSubfile(editor);
  ASSERT_TRUE(SaveDocumentAs(dir.File("doc"), set, names, editor));
  const std::string bytes = ReadFile(dir.File("doc.adp"));
  // The total is 128 bytes of header plus two records of 21 bytes each.
  EXPECT_EQ(bytes.size(), 170u);
  EXPECT_EQ(bytes, AdpHeader(2) + AdpRecord(0, 0, "New File\0"s) + AdpRecord(2, 0, "New File\0"s));
}

TEST(DocumentFlowTest, SavedDocumentOpensAsItWas) {
  TTempDir dir;
  TSubfileSet set;
  TFileNames names;
  TFakeEditor editor;
  editor.Memo = "0\r\n3\r\n8";
  editor.MoveType = 1;
  // Stores the text and move type set above in the first subfile, then moves to a new one. The
  // values assigned next belong to the second.
  set.AddNew(editor, names.DocumentName);
  editor.Memo = "";
  editor.MoveType = 2;
  ASSERT_TRUE(SaveDocumentAs(dir.File("doc"), set, names, editor));
  // Copied after the save, which is when the second subfile receives its empty text, move type 2
  // and index.
  const std::vector<TSubfile> saved = set.Subfiles;

  TSubfileSet opened;
  TFileNames openedNames;
  // The editor is reused and still shows the empty second subfile, so the text checked below must
  // come from the opened file.
  ASSERT_TRUE(OpenDocument(dir.File("doc.adp"), opened, openedNames, editor));
  EXPECT_EQ(opened.Subfiles, saved);
  EXPECT_EQ(editor.Memo, "0\r\n3\r\n8");
  EXPECT_TRUE(editor.NextEnabled);
}

}  // namespace
}  // namespace kestrum
