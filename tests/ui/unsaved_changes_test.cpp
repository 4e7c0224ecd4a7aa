// The question about changes made since the document was last opened or
// saved, asked by Exit, closing the window, Open and a dropped document.
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

const char kDocumentName[] = "doc.adp";

// A document of one frictioned subfile holding "0".
const std::string kOneSubfile = std::string("\x01\0\0\0", 4) + std::string(124, '*') +
                                std::string(
                                    "\0\0\0\0\0\0\0\0\x02\0\0\0"
                                    "0\0",
                                    14);

// How a test makes a change, or does something that is none.
enum class Step {
  kNothing,
  kType,
  kChooseMoveType,
  // The command that picks the type from the data, as opposed to a click on a type.
  kAutomaticMoveType,
  kAddNew,
  kDelete,
  kNextPrevious,
  kCalculate
};

}  // namespace

// Lets Step and Answer be columns of test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Answer)

class UnsavedChangesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  void Trigger(const char* action) { fixture_->Find<QAction>(action).trigger(); }
  Memo& DataMemo() { return fixture_->Find<Memo>("data_memo"); }
  // A reference to the live record, so a count taken from it covers every question since the
  // fixture was made.
  std::vector<std::string>& Questions() { return fixture_->Recorded().questions; }
  // Queues an answer for a file dialog, so it has to be called before the command that shows the
  // dialog.
  void AnswerDialog(const std::string& path) { fixture_->Dialogs().answers.emplace_back(path); }
  std::string Caption() { return fixture_->Window().windowTitle().toStdString(); }

  void Do(Step step) {
    switch (step) {
      case Step::kNothing:
        break;
      case Step::kType:
        // Typing at the end turns the "0" of a saved document into "07", which Answers looks for.
        DataMemo().moveCursor(QTextCursor::End);
        QTest::keyClicks(&DataMemo(), QStringLiteral("7"));
        break;
      case Step::kChooseMoveType:
        // Item 1, because a new document already has item 0 chosen.
        QTest::mouseClick(fixture_->Find<RadioGroup>("move_type_group").Item(1), Qt::LeftButton);
        break;
      case Step::kAutomaticMoveType:
        // Frictioned data, so that Choose move type keeps the type; then data
        // of a constant move, which it changes to.
        DataMemo().SetText("0\r\n8\r\n12\r\n14");
        Trigger("choose_move_type_action");
        Trigger("save_action");
        DataMemo().SetText("0\r\n3\r\n6\r\n9");
        // Saved once more after the new data, so that the type changed by the next command is the
        // only change left to ask about.
        Trigger("save_action");
        Trigger("choose_move_type_action");
        break;
      case Step::kAddNew:
        Trigger("add_new_subfile_action");
        break;
      case Step::kDelete:
        Trigger("delete_subfile_action");
        break;
      case Step::kNextPrevious:
        Trigger("add_new_subfile_action");
        // Adding is a change in itself; saving it here leaves only the two moves to be judged.
        Trigger("save_action");
        Trigger("previous_subfile_action");
        Trigger("next_subfile_action");
        break;
      case Step::kCalculate:
        Trigger("calculate_action");
        break;
    }
  }

  // Saves the document under kDocumentName, so that it has a file name.
  std::string SaveNamed() {
    const std::string path = fixture_->Path(kDocumentName);
    AnswerDialog(path);
    // Replaces whatever the memo held, so that callers go on from a saved document whose text is
    // "0".
    DataMemo().SetText("0");
    Trigger("save_as_action");
    return path;
  }

  // Runs a command the question guards: "exit", "close", "open" or "drop".
  void Run(const QString& command, const std::string& other) {
    if (command == QStringLiteral("exit")) {
      Trigger("exit_action");
    } else if (command == QStringLiteral("close")) {
      fixture_->Window().close();
    } else if (command == QStringLiteral("open")) {
      AnswerDialog(other);
      Trigger("open_action");
    } else {
      // Any other command name ends up here too, so a misspelt one would run as a drop.
      Drop(other);
    }
  }

  // A drop of the file on the data memo, as a file manager makes it.
  void Drop(const std::string& path) {
    QMimeData data;
    // Only the file's URL is given, with no text set beside it, so the window has to fetch the
    // contents itself.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // In a scroll area such as the memo the drag events go to the viewport, not to the outer
    // widget.
    QWidget* target = DataMemo().viewport();
    const QPoint at = target->rect().center();
    // The enter event has to come first: Qt remembers the widget that accepts it and delivers the
    // drop there.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Lets anything the drop has put off to the event loop finish before the caller checks the
    // result.
    QCoreApplication::processEvents();
  }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void AskedOnlyAfterAChange_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("asked");
    QTest::newRow("nothing done") << Step::kNothing << false;
    QTest::newRow("typed into the memo") << Step::kType << true;
    QTest::newRow("move type chosen") << Step::kChooseMoveType << true;
    QTest::newRow("Choose move type (F12)") << Step::kAutomaticMoveType << true;
    QTest::newRow("Add New") << Step::kAddNew << true;
    QTest::newRow("Delete") << Step::kDelete << true;
    QTest::newRow("Next and Previous after Save") << Step::kNextPrevious << false;
    QTest::newRow("Calculate") << Step::kCalculate << false;
  }
  void AskedOnlyAfterAChange() {
    QFETCH(Step, step);
    QFETCH(bool, asked);
    // Gives the document a name and a clean state, so that the step is the only possible change
    // and the question can be compared with its path.
    const std::string path = SaveNamed();
    Do(step);
    Trigger("exit_action");
    QCOMPARE(Questions(), asked ? std::vector<std::string>{"Save changes to " + path + "?"}
                                : std::vector<std::string>{});
    // No answer is set in this test, and the window must close all the same, asked or not.
    QVERIFY(!fixture_->Window().isVisible());
  }

  // The caption keeps its text; Open and Save As clear the changes too.
  void NewDocumentIsAskedForByName() {
    Do(Step::kType);
    QCOMPARE(Caption(), std::string(kProgramTitle) + " : New File");
    // Cancel keeps the window open, which the rest of the test still needs.
    fixture_->Recorded().answers = {Answer::kCancel};
    Trigger("exit_action");
    QCOMPARE(Questions(), std::vector<std::string>{"Save changes to New File?"});
    const std::string path = SaveNamed();
    Do(Step::kType);
    AnswerDialog(path);
    Trigger("open_action");
    // One question came from the first Exit and one from Open. The Exit after it must add none,
    // because opening the file has cleared the typed change.
    QCOMPARE(Questions().size(), 2u);
    Trigger("exit_action");
    QCOMPARE(Questions().size(), 2u);
  }

  void Answers_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("goes_on");
    for (const char* command : {"exit", "close", "open", "drop"}) {
      const QByteArray name(command);
      // newRow copies the name, so the temporary byte array may go at the end of the line.
      QTest::newRow(name + ": Yes") << QString(command) << Answer::kYes << true << true;
      QTest::newRow(name + ": No") << QString(command) << Answer::kNo << false << true;
      QTest::newRow(name + ": Cancel") << QString(command) << Answer::kCancel << false << false;
    }
  }
  // A named document with a typed change; Open and the drop go to another file.
  void Answers() {
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    QFETCH(bool, saved);
    QFETCH(bool, goes_on);
    const std::string path = SaveNamed();
    const std::string other = fixture_->Path("other.adp");
    // An exact copy, so the two files differ later only if the change was saved: path then holds
    // "07" and the copy still "0".
    WriteFile(other, ReadFile(path));
    Do(Step::kType);
    fixture_->Recorded().answers = {answer};
    Run(command, other);
    QCOMPARE(Questions(), std::vector<std::string>{"Save changes to " + path + "?"});
    QCOMPARE(ReadFile(path) != ReadFile(other), saved);
    const bool opens = command == QStringLiteral("open") || command == QStringLiteral("drop");
    if (opens) {
      // After Yes or No the other file is open with its "0"; after Cancel the old name and the
      // typed "07" are still there.
      QCOMPARE(Caption(), std::string(kProgramTitle) + " : " + (goes_on ? other : path));
      QCOMPARE(DataMemo().Text(), std::string(goes_on ? "0" : "07"));
      // The question comes before the file dialog, so Cancel means that no dialog is shown and the
      // queued path stays unused. A drop brings its own path and needs no dialog.
      const bool dialog = command == QStringLiteral("open") && goes_on;
      QCOMPARE(fixture_->Dialogs().open_count, dialog ? 1 : 0);
    } else {
      QCOMPARE(fixture_->Window().isVisible(), !goes_on);
    }
    QVERIFY(fixture_->Messages().empty());
  }

  // Yes on a new document asks for a name; a failed or cancelled save stops
  // the command as Cancel does.
  void YesSavesAsSaveDoes_data() {
    QTest::addColumn<QString>("command");
    // What the save dialog is answered with: a name, a name in a folder that the test never makes,
    // or nothing for a cancelled dialog.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<std::vector<std::string>>("messages");
    QTest::addColumn<bool>("goes_on");
    const std::vector<std::string> none;
    const std::vector<std::string> failed{"Can't save to file"};
    for (const char* command : {"exit", "close", "open"}) {
      const QByteArray name(command);
      QTest::newRow(name + ": named") << QString(command) << "new" << none << true;
      QTest::newRow(name + ": save failed") << QString(command) << "missing/new" << failed << false;
      QTest::newRow(name + ": save cancelled") << QString(command) << "" << none << false;
    }
  }
  void YesSavesAsSaveDoes() {
    QFETCH(QString, command);
    QFETCH(QString, chosen);
    QFETCH(std::vector<std::string>, messages);
    QFETCH(bool, goes_on);
    Do(Step::kType);
    fixture_->Recorded().answers = {Answer::kYes};
    // The save dialog's answer is queued here, ahead of the one that Run adds for Open, because
    // the dialogs come in that order.
    if (chosen.isEmpty()) {
      fixture_->Dialogs().answers.emplace_back(std::nullopt);
    } else {
      AnswerDialog(fixture_->Path(chosen.toLatin1().constData()));
    }
    const std::string other = fixture_->Path("other.adp");
    // Written from fixed bytes, since nothing has been saved yet that could be copied as in
    // Answers.
    WriteFile(other, kOneSubfile);
    Run(command, other);
    // One dialog in each case: after a failed or cancelled save the name is not asked for again.
    QCOMPARE(fixture_->Dialogs().save_count, 1);
    QCOMPARE(fixture_->Messages(), messages);
    // The name chosen was "new" without an extension, so saving has to add ".adp".
    QCOMPARE(std::filesystem::exists(fixture_->Path("new.adp")), goes_on);
    if (command == QStringLiteral("open")) {
      QCOMPARE(fixture_->Dialogs().open_count, goes_on ? 1 : 0);
      QCOMPARE(Caption(),
               std::string(kProgramTitle) + " : " + (goes_on ? other : std::string("New File")));
    } else {
      QCOMPARE(fixture_->Window().isVisible(), !goes_on);
    }
  }

  void DropOpensADocument_data() {
    QTest::addColumn<QString>("name");
    // Empty bytes stand for a good document, which the test makes by saving one itself.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<std::vector<std::string>>("messages");
    const std::vector<std::string> none;
    QTest::newRow("a document") << "dropped.adp" << QByteArray() << true << none;
    QTest::newRow("any case") << "DROPPED.ADP" << QByteArray() << true << none;
    QTest::newRow("damaged") << "dropped.adp" << QByteArray("\x01") << true
                             << std::vector<std::string>{"Can't open file"};
  }
  // Without changes nothing is asked.
  void DropOpensADocument() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    QFETCH(std::vector<std::string>, messages);
    const std::string path = fixture_->Path(name.toLatin1().constData());
    // For a good document SaveNamed also gives the window a file name, so the caption may be read
    // only after this line. The damaged row skips it and stays a new document.
    WriteFile(path, bytes.isEmpty() ? ReadFile(SaveNamed()) : bytes.toStdString());
    const std::string caption = Caption();
    Drop(path);
    // A memo left to handle the drop by itself would insert the file's address as text.
    QCOMPARE(DataMemo().Text().find(name.toStdString()), std::string::npos);
    QCOMPARE(fixture_->Messages(), messages);
    // A file that fails to open must leave the old caption in place.
    QCOMPARE(Caption(),
             taken && messages.empty() ? std::string(kProgramTitle) + " : " + path : caption);
    QVERIFY(Questions().empty());
  }

  // A text file's text goes where it is dropped, as pasting it would: 8-bit,
  // CR LF, up to a NUL, which is told of, as a UTF-16 text is; a change like
  // typing. Other files, and their names, are not data.
  void DropPutsATextFileInTheMemo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The whole text after the drop, which begins with the "1" and line end that were there
    // before.
    QTest::addColumn<QByteArray>("memo");
    QTest::addColumn<QString>("told");
    QTest::newRow("LF lines") << "slide.txt" << QByteArray("0\n12\n22\n")
                              << QByteArray("1\r\n0\r\n12\r\n22\r\n") << "";
    QTest::newRow("CR LF, 8-bit") << "data.txt" << QByteArray("0\r\n\xE9 3")
                                  << QByteArray("1\r\n0\r\n\xE9 3") << "";
    // The six bytes are 5, CR, LF, 6, NUL and 7. The literal is split because "\07" would be read
    // as a single octal escape.
    QTest::newRow("up to a NUL") << "cut.txt"
                                 << QByteArray(
                                        "5\r\n6\0"
                                        "7",
                                        6)
                                 << QByteArray("1\r\n5\r\n6")
                                 << "The data text ends at its first NUL byte";
    // Eight bytes: FF, FE, then 5, CR and LF, each followed by a NUL. Reading ends at the first
    // NUL, so the two leading bytes and the 5 are kept. The literal is split because a hex escape
    // takes in all the hex digits after it, here the 5.
    QTest::newRow("UTF-16")
        << "wide.txt"
        << QByteArray(
               "\xFF\xFE"
               "5\0\r\0\n\0",
               8)
        << QByteArray(
               "1\r\n\xFF\xFE"
               "5")
        << "The data text is UTF-16; it is read as 8-bit text up to its first NUL byte";
    QTest::newRow("no extension") << "positions" << QByteArray("8\n9\n")
                                  << QByteArray("1\r\n8\r\n9\r\n") << "";
    // Neither the bytes nor the file name may reach the memo, and no message is expected.
    QTest::newRow("a picture") << "plot.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << QByteArray("1\r\n") << "";
  }
  void DropPutsATextFileInTheMemo() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, memo);
    QFETCH(QString, told);
    const std::string path = SaveNamed();
    // So short a text ends above the middle of the memo, where Drop lets go, so the rows expect
    // the dropped text after it.
    DataMemo().SetText("1\r\n");
    // Saved, so that only the drop can cause the question on Exit.
    Trigger("save_action");
    const std::string dropped = fixture_->Path(name.toLatin1().constData());
    WriteFile(dropped, bytes.toStdString());
    Drop(dropped);
    QCOMPARE(QByteArray::fromStdString(DataMemo().Text()), memo);
    QCOMPARE(fixture_->Messages(), told.isEmpty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{told.toStdString()});
    // The dropped text joins the open document, which keeps its own name.
    QCOMPARE(Caption(), std::string(kProgramTitle) + " : " + path);
    Trigger("exit_action");
    // Only the picture leaves the memo as it was, and then Exit must not ask.
    const bool changed = memo != QByteArray("1\r\n");
    QCOMPARE(Questions().size(), changed ? 1u : 0u);
  }
};

KESTRUM_TEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
