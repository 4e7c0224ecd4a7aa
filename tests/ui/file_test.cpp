#include <QTest>
#include <QWindow>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "document/file_size_signal.h"
#include "kestrum_test_main.h"
#include "memory_limit.h"
#include "window_fixture.h"

using namespace kestrum;

namespace {

std::string Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
          static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
}

struct TRecord {
  int32_t Index;
  int32_t MoveType;
  std::string Text;
};

// Written out by hand, independently of the program's writer.
std::string FileOf(const std::vector<TRecord>& records) {
  std::string bytes = Int32(static_cast<int32_t>(records.size())) + std::string(124, '\x2A');
  for (const TRecord& r : records) {
    bytes += Int32(r.Index) + Int32(r.MoveType) +
             Int32(static_cast<int32_t>(r.Text.size() + 1)) + r.Text + '\0';
  }
  return bytes;
}

const std::string Caption = "Kestrum 1.5 : ";

}  // namespace

class TFileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowFixture> W;

  TForm1& F() { return *W->Form1; }
  void Answer(const std::string& name) { W->Dialogs.Answers.emplace_back(name); }
  // As the window system shows it.
  std::string Title() { return F().windowHandle()->title().toStdString(); }
  std::vector<std::string> Shown() { return W->Messages.Messages; }

 private slots:
  void init() { W = std::make_unique<TWindowFixture>(); }
  void cleanup() { W.reset(); }

  void SaveANewDocument() {
    const std::string path = W->Path("doc");
    Answer(path);
    F().Save3->trigger();
    const std::string written = ReadBytes(path + ".adp");
    QCOMPARE(written.size(), 149u);
    QCOMPARE(written, FileOf({{0, 0, "New File"}}));
    QCOMPARE(Title(), Caption + path + ".adp");
    QVERIFY(F().Names.HasFileName);

    // From now on Save writes without asking.
    F().Memo1->SetText("1\r\n2");
    QTest::mouseClick(F().RG1->Item(2), Qt::LeftButton);
    F().Save3->trigger();
    QCOMPARE(W->Dialogs.SaveCount, 1);
    QCOMPARE(ReadBytes(path + ".adp"), FileOf({{0, 2, "1\r\n2"}}));
    QVERIFY(Shown().empty());
  }

  void SaveCancelledKeepsNoName() {
    F().Memo1->SetText("");
    F().Save3->trigger();
    QCOMPARE(W->Dialogs.SaveCount, 1);
    QVERIFY(!F().Names.HasFileName);
    QCOMPARE(Title(), Caption + "New File");
    // Save stored the window before asking.
    QCOMPARE(F().Document.Subfiles[0].Text, std::string());
    QVERIFY(Shown().empty());
  }

  void SaveAsPicksTheExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no dot") << "doc" << "doc.adp";
    QTest::newRow("own extension") << "doc.txt" << "doc.txt";
    QTest::newRow("dot at the end") << "doc." << "doc.";
    QTest::newRow("dot in a folder only") << "d.d/doc" << "d.d/doc.adp";
  }
  void SaveAsPicksTheExtension() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QDir().mkdir(QStringLiteral("d.d"));
    Answer(W->Path(chosen.toLatin1()));
    F().SaveAs1->trigger();
    const std::string path = W->Path(written.toLatin1());
    QCOMPARE(ReadBytes(path), FileOf({{0, 0, "New File"}}));
    QCOMPARE(F().Names.SavedFileName, path);
    QCOMPARE(Title(), Caption + path);
  }

  // The window is not stored, no name changes, the old file stays.
  void SaveAsOntoAFolderFails() {
    const std::string old = W->Path("old.adp");
    Answer(old);
    F().SaveAs1->trigger();
    QDir().mkdir(QStringLiteral("folder.adp"));
    F().Memo1->SetText("unsaved");
    Answer(W->Path("folder.adp"));
    F().SaveAs1->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"Can't save to file"});
    QCOMPARE(F().Names.SavedFileName, old);
    QCOMPARE(Title(), Caption + old);
    QCOMPARE(F().Document.Subfiles[0].Text, std::string("New File"));
    QCOMPARE(ReadBytes(old), FileOf({{0, 0, "New File"}}));
  }

  // The saved file has become a folder: Save fails and tries it again next time.
  void SaveOntoAFolderFails() {
    const std::string path = W->Path("doc.adp");
    Answer(path);
    F().SaveAs1->trigger();
    QVERIFY(QFile::remove(QString::fromStdString(path)));
    QVERIFY(QDir().mkdir(QString::fromStdString(path)));
    F().Save3->trigger();
    F().Save3->trigger();
    QCOMPARE(Shown(), (std::vector<std::string>{"Can't Save to file", "Can't Save to file"}));
    QCOMPARE(W->Dialogs.SaveCount, 1);
    QVERIFY(F().Names.HasFileName);
  }

  // Writes fail part way past a file size limit, which binds root too. The
  // limit's signal is ignored as the program ignores it, so the write fails
  // instead of the process ending with the user's document.
  void FailedWriteKeepsTheOldFile() {
    const std::string path = W->Path("doc.adp");
    Answer(path);
    F().SaveAs1->trigger();
    const std::string typed(8192, '7');
    F().Memo1->SetText(typed);
    IgnoreFileSizeSignal();
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    F().Save3->trigger();
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(Shown(), std::vector<std::string>{"Can't Save to file"});
    QVERIFY(W->Messages.Errors.empty());
    QCOMPARE(F().Memo1->Text(), typed);
    QCOMPARE(F().Document.Subfiles[0].Text, typed);
    QCOMPARE(Title(), Caption + path);
    QCOMPARE(ReadBytes(path), FileOf({{0, 0, "New File"}}));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"doc.adp", "kestrum.ini"}));
  }

  void SaveIntoAReadOnlyFolderKeepsTheOldFile() {
    if (geteuid() == 0) QSKIP("root may write into read-only folders");
    QDir().mkdir(QStringLiteral("ro"));
    const std::string path = W->Path("ro/doc.adp");
    Answer(path);
    F().SaveAs1->trigger();
    QCOMPARE(chmod("ro", 0555), 0);
    F().Memo1->SetText("changed");
    F().Save3->trigger();
    chmod("ro", 0755);
    QCOMPARE(Shown(), std::vector<std::string>{"Can't Save to file"});
    QCOMPARE(ReadBytes(path), FileOf({{0, 0, "New File"}}));
    QCOMPARE(QDir(QStringLiteral("ro")).entryList(QDir::AllEntries | QDir::Hidden |
                                                  QDir::NoDotAndDotDot),
             QStringList{"doc.adp"});
  }

  void OpenShowsTheFirstSubfile() {
    const std::string path = W->Path("two.adp");
    WriteBytes(path, FileOf({{4, 1, "0\r\n3"}, {9, 2, "second"}}));
    F().Memo1->SetText("unsaved, lost");
    Answer(path);
    F().Open3->trigger();
    QVERIFY(Shown().empty());
    QCOMPARE(F().EditSubfile->Text(), std::string("0"));
    QCOMPARE(F().Memo1->Text(), std::string("0\r\n3"));
    QCOMPARE(F().RG1->ItemIndex(), 1);
    QVERIFY(F().Next->isEnabled());
    QVERIFY(!F().Previous->isEnabled());
    QCOMPARE(Title(), Caption + path);

    // Save writes back to the opened path without a dialog.
    F().Save3->trigger();
    QCOMPARE(W->Dialogs.SaveCount, 0);
    QCOMPARE(ReadBytes(path), FileOf({{0, 1, "0\r\n3"}, {9, 2, "second"}}));
  }

  // Shown as no item selected, and stored and saved back unchanged.
  void MoveTypeOutsideTheItemsSurvives() {
    const std::string path = W->Path("odd.adp");
    WriteBytes(path, FileOf({{5, 7, "a"}, {6, 7, "b"}}));
    Answer(path);
    F().Open3->trigger();
    for (int i = 0; i < F().RG1->ItemCount(); ++i) QVERIFY(!F().RG1->Item(i)->isChecked());
    QCOMPARE(F().RG1->ItemIndex(), 7);
    F().Save3->trigger();
    QCOMPARE(ReadBytes(path), FileOf({{0, 7, "a"}, {6, 7, "b"}}));
  }

  void SaveAsAfterOpenLeavesTheOpenedFile() {
    const std::string opened = W->Path("opened.adp");
    const std::string bytes = FileOf({{0, 0, "old"}});
    WriteBytes(opened, bytes);
    Answer(opened);
    F().Open3->trigger();
    F().Memo1->SetText("new");
    const std::string copy = W->Path("copy.adp");
    Answer(copy);
    F().SaveAs1->trigger();
    QCOMPARE(ReadBytes(opened), bytes);
    QCOMPARE(ReadBytes(copy), FileOf({{0, 0, "new"}}));
    F().Save3->trigger();
    QCOMPARE(ReadBytes(opened), bytes);
    QCOMPARE(Title(), Caption + copy);
  }

  void OpenRefusesAndKeepsTheDocument_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("folder") << QByteArray() << true;
    QTest::newRow("count 0") << QByteArray::fromStdString(FileOf({})) << false;
    QTest::newRow("text past the end")
        << QByteArray::fromStdString(FileOf({{0, 0, "abc"}}).substr(0, 140)) << false;
    QTest::newRow("no terminating NUL")
        << QByteArray::fromStdString(Int32(1) + std::string(124, '*') + Int32(0) + Int32(0) +
                                     Int32(2) + "ab")
        << false;
  }
  void OpenRefusesAndKeepsTheDocument() {
    QFETCH(QByteArray, content);
    QFETCH(bool, isFolder);
    const std::string path = W->Path("bad.adp");
    if (isFolder) QDir().mkdir(QStringLiteral("bad.adp"));
    if (!content.isEmpty()) WriteBytes(path, content.toStdString());
    F().AddNew1->trigger();
    F().Memo1->SetText("unsaved");
    Answer(path);
    F().Open3->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"Can't open file"});
    QCOMPARE(F().Memo1->Text(), std::string("unsaved"));
    QCOMPARE(F().Document.SubfileCount(), 2);
    QCOMPARE(F().EditSubfile->Text(), std::string("1"));
    QCOMPARE(Title(), Caption + "New File");
    QVERIFY(!F().Names.HasFileName);
  }

  // A sound start promising 2 GB of text, more than the process may take:
  // refused like a damaged file, never shown as an exception.
  void OpenOfAFileTooBigForMemoryKeepsTheDocument() {
    if (!kCanLimitMemory) QSKIP("the sanitizers need their address space");
    const std::string path = W->Path("huge.adp");
    WriteBytes(path, Int32(1) + std::string(124, '*') + Int32(0) + Int32(0) + Int32(0x7FFFFFF0));
    QCOMPARE(truncate(path.c_str(), off_t{140} + 0x7FFFFFF0), 0);
    F().Memo1->SetText("unsaved");
    Answer(path);
    {
      const MemoryLimit limit(256 << 20);
      F().Open3->trigger();
    }
    QCOMPARE(Shown(), std::vector<std::string>{"Can't open file"});
    QVERIFY(W->Messages.Errors.empty());
    QCOMPARE(F().Memo1->Text(), std::string("unsaved"));
    QVERIFY(!F().Names.HasFileName);
  }

  void OpenCancelledDoesNothing() {
    F().Memo1->SetText("unsaved");
    F().Open3->trigger();
    QCOMPARE(W->Dialogs.OpenCount, 1);
    QVERIFY(Shown().empty());
    QCOMPARE(F().Memo1->Text(), std::string("unsaved"));
  }

  // Every byte of a text survives being shown, stored and saved.
  void TextBytesSurviveOpenAndSave() {
    std::string text;
    for (int byte = 1; byte < 256; ++byte) {
      if (byte != '\r' && byte != '\n') text += static_cast<char>(byte);
    }
    text += "\r\nend";
    const std::string path = W->Path("bytes.adp");
    WriteBytes(path, FileOf({{0, 0, text}}));
    Answer(path);
    F().Open3->trigger();
    F().Save3->trigger();
    QCOMPARE(ReadBytes(path), FileOf({{0, 0, text}}));
  }

  void CaptionShowsBracketsOfAPath() {
    const std::string path = W->Path("a[*]b.adp");
    Answer(path);
    F().SaveAs1->trigger();
    QCOMPARE(Title(), Caption + path);
  }
};

KESTRUM_TEST_MAIN(TFileTest)
#include "file_test.moc"
