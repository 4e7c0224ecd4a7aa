#include <QTest>
#include <QWindow>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/process_signals.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/memory_limit.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

const std::string kCaption = std::string(kProgramTitle) + " : ";

}  // namespace

class FileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  void Answer(const std::string& name) { fixture_->Dialogs().answers.emplace_back(name); }
  int SaveDialogCount() { return fixture_->Dialogs().save_count; }
  void Trigger(const char* action) { fixture_->Find<QAction>(action).trigger(); }
  Memo& DataMemo() { return fixture_->Find<Memo>("data_memo"); }
  RadioGroup& MoveTypeGroup() { return fixture_->Find<RadioGroup>("move_type_group"); }
  // As the window system shows it.
  std::string Title() { return fixture_->Window().windowHandle()->title().toStdString(); }
  std::vector<std::string> Shown() { return fixture_->Messages(); }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void SaveANewDocument() {
    const std::string path = fixture_->Path("doc");
    Answer(path);
    Trigger("save_action");
    const std::string written = ReadFile(path + ".adp");
    QCOMPARE(written.size(), 149u);
    QCOMPARE(written, AdpDocument({{0, 0, "New File"}}));
    QCOMPARE(Title(), kCaption + path + ".adp");

    // From now on Save writes without asking.
    DataMemo().SetText("1\r\n2");
    QTest::mouseClick(MoveTypeGroup().Item(2), Qt::LeftButton);
    Trigger("save_action");
    QCOMPARE(SaveDialogCount(), 1);
    QCOMPARE(ReadFile(path + ".adp"), AdpDocument({{0, 2, "1\r\n2"}}));
    QVERIFY(Shown().empty());
  }

  void SaveCancelledKeepsNoName() {
    DataMemo().SetText("");
    Trigger("save_action");
    QCOMPARE(SaveDialogCount(), 1);
    QCOMPARE(Title(), kCaption + "New File");
    // Save stored the window before asking: deleting the only subfile shows it.
    DataMemo().SetText("typed later");
    Trigger("delete_subfile_action");
    QCOMPARE(DataMemo().Text(), std::string());
    // Still no name: the next Save asks again.
    Trigger("save_action");
    QCOMPARE(SaveDialogCount(), 2);
    QVERIFY(Shown().empty());
  }

  void SaveAsPicksTheExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no dot") << "doc"
                            << "doc.adp";
    QTest::newRow("own extension") << "doc.txt"
                                   << "doc.txt";
    QTest::newRow("dot at the end") << "doc."
                                    << "doc.";
    QTest::newRow("dot in a folder only") << "d.d/doc"
                                          << "d.d/doc.adp";
  }
  void SaveAsPicksTheExtension() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QDir().mkdir(QStringLiteral("d.d"));
    Answer(fixture_->Path(chosen.toLatin1()));
    Trigger("save_as_action");
    const std::string path = fixture_->Path(written.toLatin1());
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, "New File"}}));
    QCOMPARE(Title(), kCaption + path);
    // Save writes to the same path.
    DataMemo().SetText("again");
    Trigger("save_action");
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, "again"}}));
  }

  // The window is not stored, no name changes, the old file stays.
  void SaveAsOntoAFolderFails() {
    const std::string old = fixture_->Path("old.adp");
    Answer(old);
    Trigger("save_as_action");
    QDir().mkdir(QStringLiteral("folder.adp"));
    DataMemo().SetText("unsaved");
    Answer(fixture_->Path("folder.adp"));
    Trigger("save_as_action");
    QCOMPARE(Shown(), std::vector<std::string>{"Can't save to file"});
    QCOMPARE(Title(), kCaption + old);
    QCOMPARE(ReadFile(old), AdpDocument({{0, 0, "New File"}}));
    // Deleting the only subfile shows the stored text, not the unsaved one.
    Trigger("delete_subfile_action");
    QCOMPARE(DataMemo().Text(), std::string("New File"));
    // Save still writes to the old file.
    DataMemo().SetText("saved");
    Trigger("save_action");
    QCOMPARE(ReadFile(old), AdpDocument({{0, 0, "saved"}}));
  }

  // Another program's rewrite of the saved file is not written over unasked:
  // No keeps it (and the changes, so Exit asks again), Yes saves.
  void ChangedOnDiskAsksBeforeSaving() {
    const std::string path = fixture_->Path("doc.adp");
    Answer(path);
    Trigger("save_as_action");
    const std::string theirs = AdpDocument({{0, 1, "theirs"}, {1, 2, "more"}});
    WriteFile(path, theirs);
    DataMemo().SetText("mine");
    fixture_->Recorded().answers = {Answer::kNo};
    Trigger("save_action");
    QCOMPARE(
        fixture_->Recorded().questions,
        std::vector<std::string>{path + " changed on disk since it was opened. Save over it?"});
    QCOMPARE(ReadFile(path), theirs);
    fixture_->Recorded().answers = {Answer::kYes};
    Trigger("save_action");
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, "mine"}}));
    Trigger("save_action");
    QCOMPARE(fixture_->Recorded().questions.size(), 2u);
    QVERIFY(Shown().empty());
  }

  // The saved file has become a folder: told it changed, Save fails when told
  // to go on and tries it again next time.
  void SaveOntoAFolderFails() {
    const std::string path = fixture_->Path("doc.adp");
    Answer(path);
    Trigger("save_as_action");
    QVERIFY(QFile::remove(QString::fromStdString(path)));
    QVERIFY(QDir().mkdir(QString::fromStdString(path)));
    fixture_->Recorded().answers = {Answer::kYes, Answer::kYes};
    Trigger("save_action");
    Trigger("save_action");
    QCOMPARE(fixture_->Recorded().questions.size(), 2u);
    QCOMPARE(Shown(), (std::vector<std::string>{"Can't Save to file", "Can't Save to file"}));
    QCOMPARE(SaveDialogCount(), 1);
  }

  // Writes fail part way past a file size limit, which binds root too. The
  // limit's signal is ignored as the program ignores it, so the write fails
  // instead of the process ending with the user's document.
  void FailedWriteKeepsTheOldFile() {
    const std::string path = fixture_->Path("doc.adp");
    Answer(path);
    Trigger("save_as_action");
    const std::string typed(8192, '7');
    DataMemo().SetText(typed);
    IgnoreFileSizeSignal();
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    Trigger("save_action");
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(Shown(), std::vector<std::string>{"Can't Save to file"});
    QVERIFY(fixture_->Errors().empty());
    QCOMPARE(Title(), kCaption + path);
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, "New File"}}));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"doc.adp", "kestrum.ini"}));
    // The typed text is still shown, and was stored: deleting the only
    // subfile shows what the document holds.
    QCOMPARE(DataMemo().Text(), typed);
    Trigger("delete_subfile_action");
    QCOMPARE(DataMemo().Text(), typed);
  }

  void SaveIntoAReadOnlyFolderKeepsTheOldFile() {
    if (geteuid() == 0) QSKIP("root may write into read-only folders");
    QDir().mkdir(QStringLiteral("ro"));
    const std::string path = fixture_->Path("ro/doc.adp");
    Answer(path);
    Trigger("save_as_action");
    QCOMPARE(chmod("ro", 0555), 0);
    DataMemo().SetText("changed");
    Trigger("save_action");
    chmod("ro", 0755);
    QCOMPARE(Shown(), std::vector<std::string>{"Can't Save to file"});
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, "New File"}}));
    QCOMPARE(QDir(QStringLiteral("ro"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"doc.adp"});
  }

  void OpenShowsTheFirstSubfile() {
    const std::string path = fixture_->Path("two.adp");
    WriteFile(path, AdpDocument({{4, 1, "0\r\n3"}, {9, 2, "second"}}));
    DataMemo().SetText("unsaved, lost");
    Answer(path);
    Trigger("open_action");
    QVERIFY(Shown().empty());
    QCOMPARE(fixture_->Find<ReadOnlyEdit>("subfile_number_box").Text(), std::string("0"));
    QCOMPARE(DataMemo().Text(), std::string("0\r\n3"));
    QCOMPARE(MoveTypeGroup().ItemIndex(), 1);
    QVERIFY(fixture_->Find<QPushButton>("next_button").isEnabled());
    QVERIFY(!fixture_->Find<QPushButton>("previous_button").isEnabled());
    QCOMPARE(Title(), kCaption + path);

    // Save writes back to the opened path without a dialog.
    Trigger("save_action");
    QCOMPARE(SaveDialogCount(), 0);
    QCOMPARE(ReadFile(path), AdpDocument({{0, 1, "0\r\n3"}, {9, 2, "second"}}));
  }

  // Shown as no item selected, and stored and saved back unchanged.
  void MoveTypeOutsideTheItemsSurvives() {
    const std::string path = fixture_->Path("odd.adp");
    WriteFile(path, AdpDocument({{5, 7, "a"}, {6, 7, "b"}}));
    Answer(path);
    Trigger("open_action");
    for (int i = 0; i < MoveTypeGroup().ItemCount(); ++i)
      QVERIFY(!MoveTypeGroup().Item(i)->isChecked());
    QCOMPARE(MoveTypeGroup().ItemIndex(), -1);
    Trigger("save_action");
    QCOMPARE(ReadFile(path), AdpDocument({{0, 7, "a"}, {6, 7, "b"}}));
  }

  void SaveAsAfterOpenLeavesTheOpenedFile() {
    const std::string opened = fixture_->Path("opened.adp");
    const std::string bytes = AdpDocument({{0, 0, "old"}});
    WriteFile(opened, bytes);
    Answer(opened);
    Trigger("open_action");
    DataMemo().SetText("new");
    const std::string copy = fixture_->Path("copy.adp");
    Answer(copy);
    Trigger("save_as_action");
    QCOMPARE(ReadFile(opened), bytes);
    QCOMPARE(ReadFile(copy), AdpDocument({{0, 0, "new"}}));
    Trigger("save_action");
    QCOMPARE(ReadFile(opened), bytes);
    QCOMPARE(Title(), kCaption + copy);
  }

  void OpenRefusesAndKeepsTheDocument_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("is_folder");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("folder") << QByteArray() << true;
    QTest::newRow("count 0") << QByteArray::fromStdString(AdpDocument({})) << false;
    QTest::newRow("text past the end")
        << QByteArray::fromStdString(AdpDocument({{0, 0, "abc"}}).substr(0, 140)) << false;
    QTest::newRow("no terminating NUL")
        << QByteArray::fromStdString(Le32(1) + std::string(124, '*') + Le32(0) + Le32(0) + Le32(2) +
                                     "ab")
        << false;
  }
  void OpenRefusesAndKeepsTheDocument() {
    QFETCH(QByteArray, content);
    QFETCH(bool, is_folder);
    const std::string path = fixture_->Path("bad.adp");
    if (is_folder) QDir().mkdir(QStringLiteral("bad.adp"));
    if (!content.isEmpty()) WriteFile(path, content.toStdString());
    Trigger("add_new_subfile_action");
    DataMemo().SetText("unsaved");
    Answer(path);
    Trigger("open_action");
    QCOMPARE(Shown(), std::vector<std::string>{"Can't open file"});
    QCOMPARE(DataMemo().Text(), std::string("unsaved"));
    // Still two subfiles, the second shown.
    QCOMPARE(fixture_->Find<ReadOnlyEdit>("subfile_number_box").Text(), std::string("1"));
    QVERIFY(!fixture_->Find<QPushButton>("next_button").isEnabled());
    QCOMPARE(Title(), kCaption + "New File");
    // Still no name: Save asks for one.
    Trigger("save_action");
    QCOMPARE(SaveDialogCount(), 1);
  }

  // A sound start promising 2 GB of text, more than the process may take:
  // refused like a damaged file, never shown as an exception.
  void OpenOfAFileTooBigForMemoryKeepsTheDocument() {
    if (!kCanLimitMemory) QSKIP("the sanitizers need their address space");
    const std::string path = fixture_->Path("huge.adp");
    WriteFile(path, Le32(1) + std::string(124, '*') + Le32(0) + Le32(0) + Le32(0x7FFFFFF0));
    QCOMPARE(truncate(path.c_str(), off_t{140} + 0x7FFFFFF0), 0);
    DataMemo().SetText("unsaved");
    Answer(path);
    {
      const MemoryLimit limit(256 << 20);
      Trigger("open_action");
    }
    QCOMPARE(Shown(), std::vector<std::string>{"Can't open file"});
    QVERIFY(fixture_->Errors().empty());
    QCOMPARE(DataMemo().Text(), std::string("unsaved"));
    QCOMPARE(Title(), kCaption + "New File");
  }

  void OpenCancelledDoesNothing() {
    DataMemo().SetText("unsaved");
    Trigger("open_action");
    QCOMPARE(fixture_->Dialogs().open_count, 1);
    QVERIFY(Shown().empty());
    QCOMPARE(DataMemo().Text(), std::string("unsaved"));
  }

  // Every byte of a text survives being shown, stored and saved.
  void TextBytesSurviveOpenAndSave() {
    std::string text;
    for (int byte = 1; byte < 256; ++byte) {
      if (byte != '\r' && byte != '\n') text += static_cast<char>(byte);
    }
    text += "\r\nend";
    const std::string path = fixture_->Path("bytes.adp");
    WriteFile(path, AdpDocument({{0, 0, text}}));
    Answer(path);
    Trigger("open_action");
    Trigger("save_action");
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, text}}));
  }

  // Deleting renumbers no record: each keeps its Index until stored again,
  // as Save does with the shown one.
  void DeleteKeepsTheIndices() {
    Trigger("add_new_subfile_action");
    Trigger("add_new_subfile_action");
    Trigger("previous_subfile_action");
    Trigger("previous_subfile_action");
    Trigger("delete_subfile_action");
    const std::string path = fixture_->Path("indices.adp");
    Answer(path);
    Trigger("save_as_action");
    QCOMPARE(ReadFile(path), AdpDocument({{0, 0, "New File"}, {2, 0, "New File"}}));
  }

  void CaptionShowsBracketsOfAPath() {
    const std::string path = fixture_->Path("a[*]b.adp");
    Answer(path);
    Trigger("save_as_action");
    QCOMPARE(Title(), kCaption + path);
  }
};

KESTRUM_TEST_MAIN(FileTest)
#include "file_test.moc"
