/*
 * Drives a Document through opening and saving positions files in a temporary folder, checking
 * both the bytes on disk and what the document keeps in memory. Expected files are built with
 * AdpHeader and AdpRecord or encoded from the document's own subfiles. Failure cases mostly start
 * from a fixture standing at subfile 1, so a reset to subfile 0 or a lost name would show. The
 * closing flow tests take a fresh document through navigation and edits into a file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "damaged_files.h"
#include "document/adp_codec.h"
#include "document/adp_format.h"
#include "document/adp_input.h"
#include "document/document.h"
#include "support/adp_bytes.h"
#include "support/failing_write.h"
#include "support/file_bytes.h"
#include "support/memory_limit.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

// A document of two subfiles, shown at subfile 1 with unsaved typing.
class DocumentFilesTest : public testing::Test {
 protected:
  // Still the new, unsaved document.
  void ExpectUnnamed() const {
    // The three answers must agree: a failed open or save may not leave a path behind in one of
    // them.
    EXPECT_FALSE(document_.HasFileName());
    EXPECT_EQ(document_.SavedFileName(), "");
    EXPECT_EQ(document_.DisplayName(), "New File");
  }

  TempDir dir_;
  // Each length counts the closing NUL, so a one-letter text has length 2. Starting at index 1
  // tells an untouched document from one just opened, which starts at 0.
  Document document_{
      {Subfile{2, MoveType::kAccelerated, 0, "a"}, Subfile{2, MoveType::kConstant, 1, "b"}}, 1};
  // Differs from the stored "b", so a test can tell whether a save took the shown text into the
  // subfile.
  const std::string typed_ = "typed";
};

TEST_F(DocumentFilesTest, OpenReplacesTheSubfilesAndNamesTheDocument) {
  const std::string path = dir_.File("three.adp");
  // The stored indices 4, 5 and 6 differ from the positions 0, 1 and 2, which shows that opening
  // keeps the file's numbers.
  WriteFile(path, AdpHeader(3) + AdpRecord(4, 2, "1\r\n2\0"s) + AdpRecord(5, 0, "x\0"s) +
                      AdpRecord(6, 1, "y\0"s));
  // Marks the document changed first, so the final HasChanges check proves that Open clears the
  // mark.
  document_.NoteTextEdited();
  ASSERT_TRUE(document_.Open(path));
  ASSERT_EQ(document_.SubfileCount(), 3);
  EXPECT_EQ(document_.CurrentIndex(), 0);
  EXPECT_EQ(document_.Subfiles()[0].index, 4);
  EXPECT_TRUE(document_.HasFileName());
  EXPECT_EQ(document_.SavedFileName(), path);
  EXPECT_EQ(document_.DisplayName(), path);
  // The closing NUL belongs to the file format and is not part of the text in memory.
  EXPECT_EQ(document_.Current().text, "1\r\n2");
  EXPECT_EQ(document_.Current().move_type, MoveType::kConstant);
  EXPECT_TRUE(document_.CanGoNext());
  EXPECT_FALSE(document_.CanGoPrevious());
  EXPECT_FALSE(document_.HasChanges());
}

TEST_F(DocumentFilesTest, OpenOfOneSubfileLeavesNextDisabled) {
  const std::string path = dir_.File("one.adp");
  WriteFile(path, AdpHeader(1) + AdpRecord(0, 0, "z\0"s));
  ASSERT_TRUE(document_.Open(path));
  EXPECT_FALSE(document_.CanGoNext());
  EXPECT_FALSE(document_.CanGoPrevious());
}

TEST_F(DocumentFilesTest, OpenOfAMissingFileChangesNothing) {
  EXPECT_FALSE(document_.Open(dir_.File("missing.adp")));
  // A folder exists but cannot be read as a file, so it must fail just as a missing path does.
  EXPECT_FALSE(document_.Open(dir_.Path()));
  ExpectUnnamed();
  EXPECT_EQ(document_.SubfileCount(), 2);
  EXPECT_EQ(document_.CurrentIndex(), 1);
}

// Inherits the fixture as well as the parameter, so each damaged file meets a fresh two-subfile
// document.
class OpenDamagedTest : public DocumentFilesTest,
                        public testing::WithParamInterface<DamagedCase> {};

TEST_P(OpenDamagedTest, KeepsTheDocument) {
  const std::string path = dir_.File("damaged.adp");
  WriteFile(path, GetParam().bytes);
  EXPECT_FALSE(document_.Open(path));
  ExpectUnnamed();
  // ASSERT stops here on a wrong count, before Subfiles()[1] could read past the end.
  ASSERT_EQ(document_.SubfileCount(), 2);
  EXPECT_EQ(document_.CurrentIndex(), 1);
  EXPECT_EQ(document_.Subfiles()[1].text, "b");
}

INSTANTIATE_TEST_SUITE_P(Rules, OpenDamagedTest, testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// A sound start promising 2 GB of text, more than the process may take.
TEST_F(DocumentFilesTest, OpenOfAFileTooBigForMemoryKeepsTheDocument) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  const std::string path = dir_.File("huge.adp");
  // Writes only the file header and one record header. The length 0x7FFFFFF0 stays just below
  // INT32_MAX.
  WriteFile(path, AdpHeader(1) + Le32(0) + Le32(0) + Le32(0x7FFFFFF0));
  // Grows the file until the promised text fits inside it, so the length does not run past the
  // end. The wide type keeps the sum from overflowing a 32-bit int.
  std::filesystem::resize_file(path, std::uintmax_t{adp::kStartSize} + 0x7FFFFFF0);
  bool opened = true;
  {
    // The limit is 256 MiB, far below the promised text. The inner block ends its lifetime before
    // the checks below need memory.
    const MemoryLimit limit(256 << 20);
    opened = document_.Open(path);
  }
  EXPECT_FALSE(opened);
  ExpectUnnamed();
  ASSERT_EQ(document_.SubfileCount(), 2);
}

TEST_F(DocumentFilesTest, SaveAsAppendsTheExtensionAndNamesTheDocument) {
  const std::string chosen = dir_.File("doc");
  // Sets the change mark so that the check after the save shows it being cleared.
  document_.NoteTextEdited();
  ASSERT_TRUE(document_.SaveAs(chosen, typed_));
  const std::string path = chosen + ".adp";
  EXPECT_TRUE(document_.HasFileName());
  EXPECT_EQ(document_.SavedFileName(), path);
  EXPECT_EQ(document_.DisplayName(), path);
  EXPECT_FALSE(document_.HasChanges());
  EXPECT_EQ(document_.Subfiles()[1].text, "typed");
  // The encoding is taken after the save, so it includes the typed text that SaveAs stored in
  // subfile 1.
  EXPECT_EQ(ReadFile(path), EncodeAdp(document_.Subfiles()));
  // The exact listing also shows that the save left no temporary file behind.
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(DocumentFilesTest, SaveAsKeepsAChosenExtension) {
  // A bare trailing dot counts as an extension, so the name does not become "doc..adp".
  ASSERT_TRUE(document_.SaveAs(dir_.File("doc."), typed_));
  EXPECT_EQ(document_.SavedFileName(), dir_.File("doc."));
#ifdef _WIN32
  // Windows drops the trailing dot of a name on disk.
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc"});
#else
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc."});
#endif
}

TEST_F(DocumentFilesTest, SaveAsIntoAMissingFolderStoresNothing) {
  document_.NoteTextEdited();
  EXPECT_FALSE(document_.SaveAs(dir_.File("missing/doc"), typed_));
  ExpectUnnamed();
  // The typed text was passed in but must not reach the subfile when the save fails. The change
  // mark stays too, since nothing was written.
  EXPECT_EQ(document_.Subfiles()[1].text, "b");
  EXPECT_EQ(document_.Subfiles()[1].move_type, MoveType::kConstant);
  EXPECT_TRUE(document_.HasChanges());
  EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(DocumentFilesTest, FailedSaveAsKeepsTheOldFileAndTheNames) {
  const std::string path = dir_.File("doc.adp");
  const std::string old = AdpHeader(1) + AdpRecord(0, 0, "old\0"s);
  WriteFile(path, old);
  // FailHalfway takes the place of the normal write step, so the failure comes after the save has
  // begun.
  EXPECT_FALSE(document_.SaveAs(path, typed_, FailHalfway));
  EXPECT_EQ(ReadFile(path), old);
  ExpectUnnamed();
  // A partly written file under another name would appear here as a second entry.
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(DocumentFilesTest, SaveAsOfAnOpenedDocumentLeavesTheOpenedFile) {
  const std::string opened = dir_.File("opened.adp");
  // Index 3 and move type 1 are chosen to show which values a later save keeps and which it
  // replaces.
  const std::string bytes = AdpHeader(1) + AdpRecord(3, 1, "5\r\n6\0"s);
  WriteFile(opened, bytes);
  ASSERT_TRUE(document_.Open(opened));
  ASSERT_TRUE(document_.SaveAs(dir_.File("copy"), "changed"));
  EXPECT_EQ(ReadFile(opened), bytes);
  EXPECT_EQ(document_.SavedFileName(), dir_.File("copy.adp"));
  // The record goes from index 3 to 0, because storing the text sets the index to the subfile's
  // position. The move type stays 1.
  EXPECT_EQ(ReadFile(dir_.File("copy.adp")), AdpHeader(1) + AdpRecord(0, 1, "changed\0"s));
}

TEST_F(DocumentFilesTest, SaveWritesToTheSavedName) {
  const std::string path = dir_.File("doc.adp");
  ASSERT_TRUE(document_.SaveAs(path, typed_));
  // Replaces the first save's output, so the match below can only come from the second save.
  WriteFile(path, "old");
  // Save takes no text, so the shown text has to be stored before it is called.
  document_.Store("typed again");
  document_.NoteTextEdited();
  ASSERT_TRUE(document_.Save());
  EXPECT_EQ(ReadFile(path), EncodeAdp(document_.Subfiles()));
  EXPECT_EQ(document_.DisplayName(), path);
  EXPECT_EQ(document_.CurrentIndex(), 1);
  EXPECT_FALSE(document_.HasChanges());
}

TEST_F(DocumentFilesTest, FailedSaveKeepsTheOldFile) {
  const std::string path = dir_.File("doc.adp");
  // The text holds an inner NUL but also ends in one, so the file opens. Comparing the full bytes
  // below would reveal any rewrite of the old file.
  const std::string old = AdpHeader(1) + AdpRecord(0, 0, "old\0bytes\0"s);
  WriteFile(path, old);
  ASSERT_TRUE(document_.Open(path));
  document_.NoteTextEdited();
  EXPECT_FALSE(document_.Save(FailHalfway));
  EXPECT_EQ(ReadFile(path), old);
  // The edit is still unsaved after the failure, so the mark must remain for a later attempt.
  EXPECT_TRUE(document_.HasChanges());
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(DocumentFilesTest, SaveIntoAFolderRemovedSinceFails) {
  const std::string folder = dir_.File("gone");
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(document_.SaveAs(folder + "/doc.adp", typed_));
  // The saved name is still held but its folder is gone. Save must report failure.
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(document_.Save());
}

// Clocks may be coarser than two writes apart: the time is set outright.
void SetModified(const std::string& path, int seconds) {
  std::filesystem::last_write_time(path,
                                   std::filesystem::file_time_type(std::chrono::seconds(seconds)));
}

// Another program rewriting, replacing or growing the file since it was
// opened or saved is seen; the document's own save, and a file that is
// gone, are not.
TEST_F(DocumentFilesTest, ChangedOnDiskSinceOpenedOrSaved) {
  const std::string path = dir_.File("doc.adp");
  const std::string bytes = AdpHeader(1) + AdpRecord(0, 0, "5\0"s);
  EXPECT_FALSE(document_.ChangedOnDisk());  // no file yet
  WriteFile(path, bytes);
  SetModified(path, 1000);
  ASSERT_TRUE(document_.Open(path));
  EXPECT_FALSE(document_.ChangedOnDisk());
  // The new bytes have the same length as the old ones, so a comparison of sizes alone would miss
  // this rewrite.
  WriteFile(path, AdpHeader(1) + AdpRecord(0, 0, "6\0"s));
  SetModified(path, 2000);
  EXPECT_TRUE(document_.ChangedOnDisk());
  // Saving overwrites the other program's version, and the document's own file becomes the new
  // point of comparison.
  ASSERT_TRUE(document_.Save());
  EXPECT_FALSE(document_.ChangedOnDisk());
  std::filesystem::remove(path);
  EXPECT_FALSE(document_.ChangedOnDisk());
  WriteFile(dir_.File("other.adp"), bytes + "more");
  // Puts a different, longer file under the saved name, standing in for a program that saves by
  // renaming.
  std::filesystem::rename(dir_.File("other.adp"), path);
  EXPECT_TRUE(document_.ChangedOnDisk());
  // After saving under another name the comparison follows copy.adp, so the foreign doc.adp no
  // longer counts.
  ASSERT_TRUE(document_.SaveAs(dir_.File("copy.adp"), typed_));
  EXPECT_FALSE(document_.ChangedOnDisk());
}

TEST_F(DocumentFilesTest, OpenOfAFileAboveTheDocumentLimitIsRefusedUnread) {
  const std::string path = dir_.File("large.adp");
  WriteFile(path, AdpHeader(1) + AdpRecord(0, 0, "5\0"s));
  // One byte over the limit is the smallest size that must be refused. The file still begins with
  // a sound header and record.
  std::filesystem::resize_file(path, kAdpSizeLimit + 1);
  EXPECT_FALSE(document_.Open(path));
  ExpectUnnamed();
}

// Add New twice, Previous twice, Delete on subfile 0, then Save on a new document.
TEST(DocumentFlowTest, IndicesSurviveDeleteIntoTheFile) {
  TempDir dir;
  Document document;
  const std::string shown = "New File";
  document.AddNew(shown);
  document.AddNew(shown);
  // Each step away stores the position as index, giving 0, 1 and 2. Delete drops the first and
  // leaves 1 and 2, and the Store below turns the shown 1 into 0.
  document.Previous(shown);
  document.Previous(shown);
  document.Delete();
  document.Store(shown);
  ASSERT_TRUE(document.SaveAs(dir.File("doc"), shown));
  const std::string bytes = ReadFile(dir.File("doc.adp"));
  // The file header takes 128 bytes, and each record takes 12 plus 9 for "New File" and its NUL:
  // 128 + 2 * 21 = 170.
  EXPECT_EQ(bytes.size(), 170u);
  EXPECT_EQ(bytes, AdpHeader(2) + AdpRecord(0, 0, "New File\0"s) + AdpRecord(2, 0, "New File\0"s));
}

TEST(DocumentFlowTest, SavedDocumentOpensAsItWas) {
  TempDir dir;
  Document document;
  document.SetMoveType(MoveType::kAccelerated);
  // Stores the text in the first subfile before moving to the new one, so the next move type
  // applies to the second.
  document.AddNew("0\r\n3\r\n8");
  document.SetMoveType(MoveType::kConstant);
  ASSERT_TRUE(document.SaveAs(dir.File("doc"), ""));
  const std::vector<Subfile> saved = document.Subfiles();

  Document opened;
  ASSERT_TRUE(opened.Open(dir.File("doc.adp")));
  // Saving has already set the indices to 0 and 1, so the copy taken afterwards can match the file
  // record for record.
  EXPECT_EQ(opened.Subfiles(), saved);
  EXPECT_EQ(opened.Current().text, "0\r\n3\r\n8");
  EXPECT_TRUE(opened.CanGoNext());
}

}  // namespace
}  // namespace kestrum
