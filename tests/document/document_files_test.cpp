#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "damaged_files.h"
#include "document/adp_format.h"
#include "document/document.h"
#include "document/adp_codec.h"
#include "fake_editor.h"
#include "support/failing_write.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/memory_limit.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

// A document of two subfiles, shown at subfile 1 with unsaved typing.
class DocumentFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    editor_.memo = "typed";
    editor_.move_type = 1;
  }
  // Still the new, unsaved document.
  void ExpectUnnamed() const {
    EXPECT_FALSE(document_.HasFileName());
    EXPECT_EQ(document_.SavedFileName(), "");
    EXPECT_EQ(document_.DisplayName(), "New File");
  }

  TempDir dir_;
  Document document_{{Subfile{2, 1, 0, "a"}, Subfile{2, 2, 1, "b"}}, 1};
  FakeEditor editor_;
};

TEST_F(DocumentFilesTest, OpenReplacesTheSubfilesAndNamesTheDocument) {
  const std::string path = dir_.File("three.adp");
  WriteFile(path, AdpHeader(3) + AdpRecord(4, 2, "1\r\n2\0"s) + AdpRecord(5, 0, "x\0"s) +
                      AdpRecord(6, 1, "y\0"s));
  ASSERT_TRUE(document_.Open(path, editor_));
  ASSERT_EQ(document_.SubfileCount(), 3);
  EXPECT_EQ(document_.CurrentIndex(), 0);
  EXPECT_EQ(document_.Subfiles()[0].index, 4);
  EXPECT_TRUE(document_.HasFileName());
  EXPECT_EQ(document_.SavedFileName(), path);
  EXPECT_EQ(document_.DisplayName(), path);
  EXPECT_EQ(editor_.memo, "1\r\n2");
  EXPECT_EQ(editor_.move_type, 2);
  EXPECT_EQ(editor_.subfile_number, "0");
  EXPECT_TRUE(editor_.next_enabled);
  EXPECT_FALSE(editor_.previous_enabled);
  EXPECT_EQ(editor_.document_name, path);
}

TEST_F(DocumentFilesTest, OpenOfOneSubfileLeavesNextDisabled) {
  const std::string path = dir_.File("one.adp");
  WriteFile(path, AdpHeader(1) + AdpRecord(0, 0, "z\0"s));
  ASSERT_TRUE(document_.Open(path, editor_));
  EXPECT_FALSE(editor_.next_enabled);
  EXPECT_FALSE(editor_.previous_enabled);
}

TEST_F(DocumentFilesTest, OpenOfAMissingFileChangesNothing) {
  EXPECT_FALSE(document_.Open(dir_.File("missing.adp"), editor_));
  EXPECT_FALSE(document_.Open(dir_.Path(), editor_));
  ExpectUnnamed();
  EXPECT_EQ(document_.SubfileCount(), 2);
  EXPECT_EQ(document_.CurrentIndex(), 1);
  EXPECT_EQ(editor_.memo, "typed");
  EXPECT_TRUE(editor_.calls.empty());
}

class OpenDamagedTest : public DocumentFilesTest,
                        public testing::WithParamInterface<DamagedCase> {};

TEST_P(OpenDamagedTest, KeepsTheDocument) {
  const std::string path = dir_.File("damaged.adp");
  WriteFile(path, GetParam().bytes);
  EXPECT_FALSE(document_.Open(path, editor_));
  ExpectUnnamed();
  ASSERT_EQ(document_.SubfileCount(), 2);
  EXPECT_EQ(document_.CurrentIndex(), 1);
  EXPECT_EQ(document_.Subfiles()[1].text, "b");
  EXPECT_EQ(editor_.memo, "typed");
  EXPECT_TRUE(editor_.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, OpenDamagedTest, testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// A sound start promising 2 GB of text, more than the process may take.
TEST_F(DocumentFilesTest, OpenOfAFileTooBigForMemoryKeepsTheDocument) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  const std::string path = dir_.File("huge.adp");
  WriteFile(path, AdpHeader(1) + Le32(0) + Le32(0) + Le32(0x7FFFFFF0));
  std::filesystem::resize_file(path, std::uintmax_t{adp::kStartSize} + 0x7FFFFFF0);
  bool opened = true;
  {
    const MemoryLimit limit(256 << 20);
    opened = document_.Open(path, editor_);
  }
  EXPECT_FALSE(opened);
  ExpectUnnamed();
  ASSERT_EQ(document_.SubfileCount(), 2);
  EXPECT_EQ(editor_.memo, "typed");
  EXPECT_TRUE(editor_.calls.empty());
}

TEST_F(DocumentFilesTest, SaveAsAppendsTheExtensionAndNamesTheDocument) {
  const std::string chosen = dir_.File("doc");
  ASSERT_TRUE(document_.SaveAs(chosen, editor_));
  const std::string path = chosen + ".adp";
  EXPECT_TRUE(document_.HasFileName());
  EXPECT_EQ(document_.SavedFileName(), path);
  EXPECT_EQ(document_.DisplayName(), path);
  EXPECT_EQ(editor_.document_name, path);
  EXPECT_EQ(document_.Subfiles()[1].text, "typed");
  EXPECT_EQ(ReadFile(path), EncodeAdp(document_.Subfiles()));
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(DocumentFilesTest, SaveAsKeepsAChosenExtension) {
  ASSERT_TRUE(document_.SaveAs(dir_.File("doc."), editor_));
  EXPECT_EQ(document_.SavedFileName(), dir_.File("doc."));
#ifdef _WIN32
  // Windows drops the trailing dot of a name on disk.
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc"});
#else
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc."});
#endif
}

TEST_F(DocumentFilesTest, SaveAsIntoAMissingFolderStoresNothing) {
  EXPECT_FALSE(document_.SaveAs(dir_.File("missing/doc"), editor_));
  ExpectUnnamed();
  EXPECT_EQ(document_.Subfiles()[1].text, "b");
  EXPECT_EQ(document_.Subfiles()[1].move_type, 2);
  EXPECT_TRUE(editor_.calls.empty());
  EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(DocumentFilesTest, FailedSaveAsKeepsTheOldFileAndTheNames) {
  const std::string path = dir_.File("doc.adp");
  const std::string old = AdpHeader(1) + AdpRecord(0, 0, "old\0"s);
  WriteFile(path, old);
  EXPECT_FALSE(document_.SaveAs(path, editor_, FailHalfway));
  EXPECT_EQ(ReadFile(path), old);
  ExpectUnnamed();
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(DocumentFilesTest, SaveAsOfAnOpenedDocumentLeavesTheOpenedFile) {
  const std::string opened = dir_.File("opened.adp");
  const std::string bytes = AdpHeader(1) + AdpRecord(3, 1, "5\r\n6\0"s);
  WriteFile(opened, bytes);
  ASSERT_TRUE(document_.Open(opened, editor_));
  editor_.memo = "changed";
  ASSERT_TRUE(document_.SaveAs(dir_.File("copy"), editor_));
  EXPECT_EQ(ReadFile(opened), bytes);
  EXPECT_EQ(document_.SavedFileName(), dir_.File("copy.adp"));
  EXPECT_EQ(ReadFile(dir_.File("copy.adp")), AdpHeader(1) + AdpRecord(0, 1, "changed\0"s));
}

TEST_F(DocumentFilesTest, SaveWritesToTheSavedNameAndShows) {
  const std::string path = dir_.File("doc.adp");
  ASSERT_TRUE(document_.SaveAs(path, editor_));
  WriteFile(path, "old");
  editor_.memo = "typed again";
  document_.StoreSubfile(editor_);
  editor_.calls.clear();
  ASSERT_TRUE(document_.Save(editor_));
  EXPECT_EQ(ReadFile(path), EncodeAdp(document_.Subfiles()));
  EXPECT_EQ(editor_.document_name, path);
  EXPECT_EQ(editor_.subfile_number, "1");
}

TEST_F(DocumentFilesTest, FailedSaveKeepsTheOldFile) {
  const std::string path = dir_.File("doc.adp");
  const std::string old = AdpHeader(1) + AdpRecord(0, 0, "old\0bytes\0"s);
  WriteFile(path, old);
  ASSERT_TRUE(document_.Open(path, editor_));
  editor_.calls.clear();
  EXPECT_FALSE(document_.Save(editor_, FailHalfway));
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_TRUE(editor_.calls.empty());
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(DocumentFilesTest, SaveIntoAFolderRemovedSinceFails) {
  const std::string folder = dir_.File("gone");
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(document_.SaveAs(folder + "/doc.adp", editor_));
  std::filesystem::remove_all(folder);
  editor_.calls.clear();
  EXPECT_FALSE(document_.Save(editor_));
  EXPECT_TRUE(editor_.calls.empty());
}

// Add New twice, Previous twice, Delete on subfile 0, then Save on a new document.
TEST(DocumentFlowTest, IndicesSurviveDeleteIntoTheFile) {
  TempDir dir;
  Document document;
  FakeEditor editor;
  document.ShowSubfile(editor);
  document.AddNew(editor);
  document.AddNew(editor);
  document.Previous(editor);
  document.Previous(editor);
  document.Delete(editor);
  document.StoreSubfile(editor);
  ASSERT_TRUE(document.SaveAs(dir.File("doc"), editor));
  const std::string bytes = ReadFile(dir.File("doc.adp"));
  EXPECT_EQ(bytes.size(), 170u);
  EXPECT_EQ(bytes, AdpHeader(2) + AdpRecord(0, 0, "New File\0"s) + AdpRecord(2, 0, "New File\0"s));
}

TEST(DocumentFlowTest, SavedDocumentOpensAsItWas) {
  TempDir dir;
  Document document;
  FakeEditor editor;
  editor.memo = "0\r\n3\r\n8";
  editor.move_type = 1;
  document.AddNew(editor);
  editor.memo = "";
  editor.move_type = 2;
  ASSERT_TRUE(document.SaveAs(dir.File("doc"), editor));
  const std::vector<Subfile> saved = document.Subfiles();

  Document opened;
  ASSERT_TRUE(opened.Open(dir.File("doc.adp"), editor));
  EXPECT_EQ(opened.Subfiles(), saved);
  EXPECT_EQ(editor.memo, "0\r\n3\r\n8");
  EXPECT_TRUE(editor.next_enabled);
}

}  // namespace
}  // namespace kestrum
