// The real QMessageBox and QFileDialog behind the seams.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <string>

#include "modal_watch.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

// Opens the real Qt message boxes and file dialogs and answers them as a user would. A modal box
// holds up the call that opens it, so a ModalWatch with a callback is set up before the action is
// triggered. The callback copies what the box shows into locals of the test and then presses keys,
// clicks or closes it; once the call returns, the test compares the copies. A callback has to get
// the box closed, or the test hangs in that call. The macro lets Answer be stored in a QVariant,
// which the test tables need.
Q_DECLARE_METATYPE(Answer)

namespace {

// The defaults differ from what the tests expect (AutoText against PlainText, Question against
// NoIcon or Critical), so a box that was never read fails the comparisons.
struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::Question;
  QStringList buttons;
  // True only when the key itself closed the box; the close() at the end of CloseBox() does not
  // count.
  bool closed = false;
};

// Reads the box and closes it with the key; Qt::Key_unknown leaves it open.
SeenBox CloseBox(QWidget& window, Qt::Key key) {
  SeenBox seen;
  if (auto* box = qobject_cast<QMessageBox*>(&window)) {
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.icon = box->icon();
    // As the box shows them, left to right.
    QList<QAbstractButton*> buttons = box->buttons();
    // The order of buttons() need not be the order on the screen, so they are sorted by x, with
    // each position mapped to the box to give them a common origin.
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
      return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    for (const QAbstractButton* button : buttons) seen.buttons << button->text();
    // Leaves before the close() below, so that the caller can still press something in the open
    // box.
    if (key == Qt::Key_unknown) return seen;
    QTest::keyClick(box, key);
    // Must be read before window.close(), after which any box would be hidden, whatever the key
    // did.
    seen.closed = !box->isVisible();
  }
  // Also reached for a window that is not a message box, so that the call waiting for it returns
  // and the test can fail.
  window.close();
  return seen;
}

}  // namespace

class RealDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void MessageBoxClosesWithEnterAndEsc_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("text");
    // Empty data means the About box, and an empty text means that its wording is not compared.
    QTest::newRow("Enter on About") << int(Qt::Key_Return) << ""
                                    << "";
    QTest::newRow("Esc on a message that looks like HTML")
        << int(Qt::Key_Escape) << "<b>1</b>"
        << "more data needed for this kind of move";
  }
  void MessageBoxClosesWithEnterAndEsc() {
    QFETCH(int, key);
    QFETCH(QString, data);
    QFETCH(QString, text);
    QtMessageBox box;
    ScriptedFileDialogs dialogs;
    WindowFixture fixture(box, dialogs);
    SeenBox seen;
    // Qt::Key(key) undoes the int(...) in the table, whose column holds plain ints.
    ModalWatch watch([&](QWidget& window) { seen = CloseBox(window, Qt::Key(key)); });
    if (data.isEmpty()) {
      fixture.Find<QAction>("about_action").trigger();
    } else {
      fixture.Find<Memo>("data_memo").SetText(data.toStdString());
      fixture.Find<QAction>("calculate_action").trigger();
    }
    QVERIFY(watch.Seen());
    QVERIFY(seen.closed);
    QCOMPARE(seen.title, ProgramTitle(""));
    if (!text.isEmpty()) QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
  }

  // The same box with three buttons; Enter presses Yes, Esc Cancel, and Yes
  // and No have access letters, with Alt or alone.
  void QuestionBoxAnswers_data() {
    // Either the exact text of a button, which is then clicked, or a key sequence. "&Yes" matches
    // a button; "Return", "Alt+Y" and "Y" match none and are typed.
    QTest::addColumn<QString>("press");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes") << "&Yes" << Answer::kYes;
    QTest::newRow("No") << "&No" << Answer::kNo;
    QTest::newRow("Cancel") << "Cancel" << Answer::kCancel;
    QTest::newRow("Enter") << "Return" << Answer::kYes;
    QTest::newRow("Esc") << "Esc" << Answer::kCancel;
    QTest::newRow("Alt+Y") << "Alt+Y" << Answer::kYes;
    QTest::newRow("Alt+N") << "Alt+N" << Answer::kNo;
    QTest::newRow("Y") << "Y" << Answer::kYes;
    QTest::newRow("N") << "N" << Answer::kNo;
  }
  void QuestionBoxAnswers() {
    QFETCH(QString, press);
    QFETCH(Answer, answer);
    QtMessageBox box;
    SeenBox seen;
    ModalWatch watch([&](QWidget& window) {
      auto* question = qobject_cast<QMessageBox*>(&window);
      if (question == nullptr) {
        window.close();
        return;
      }
      // Only reads the box: with Key_unknown it stays open for the click or key that follows.
      seen = CloseBox(window, Qt::Key_unknown);
      for (QAbstractButton* button : question->buttons()) {
        if (button->text() == press) {
          button->click();
          return;
        }
      }
      // A button's access letter takes the key when the box is active, as
      // it is when shown.
      if (!QTest::qWaitForWindowActive(question)) return question->reject();
      QTest::keySequence(question, QKeySequence(press));
      // The click of a shortcut is animated: it lands a moment later.
      QTRY_VERIFY(!question->isVisible());
    });
    // Ask() returns only after the callback has answered the box, so its result and the fields of
    // seen can be compared from here on. The tags in the question must come back as typed, not as
    // bold text.
    QCOMPARE(box.Ask("Save changes to <b>New File</b>?"), answer);
    QCOMPARE(seen.title, ProgramTitle(""));
    QCOMPARE(seen.text, QStringLiteral("Save changes to <b>New File</b>?"));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, (QStringList{"&Yes", "&No", "Cancel"}));
  }

  // Wider than the box Qt would make, narrower than half the screen: the
  // About text wraps at half the screen's width; a short text stays as wide
  // as it is.
  void MessagesWrapAtHalfTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << "Can't open file" << false;
    // The empty text stands for the About box, which is opened through the main window's action;
    // other texts go straight to ShowMessage().
    QTest::newRow("About") << "" << true;
  }
  void MessagesWrapAtHalfTheScreen() {
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QtMessageBox box;
    ScriptedFileDialogs dialogs;
    WindowFixture fixture(box, dialogs);
    int label_width = 0;
    int label_height = 0;
    int line_height = 0;
    int text_width = 0;
    ModalWatch watch([&](QWidget& window) {
      // The name Qt itself gives to the label with the message. If it is not found, the sizes stay
      // 0 and the checks on the label fail.
      if (auto* label = window.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label_width = label->width();
        label_height = label->height();
        line_height = label->fontMetrics().height();
        // The width the text would take on a single line, whatever the label does with it.
        text_width = label->fontMetrics().horizontalAdvance(label->text());
      }
      window.close();
    });
    if (text.isEmpty()) {
      fixture.Find<QAction>("about_action").trigger();
    } else {
      box.ShowMessage(text.toStdString());
    }
    QVERIFY(watch.Seen());
    // Whole pixels: a screen 1920 wide gives 960.
    const int half = fixture.Window().screen()->geometry().width() / 2;
    if (wraps) {
      // Makes sure the text is really too long for half the screen; otherwise the width and the
      // two lines below would prove nothing about wrapping.
      QVERIFY(text_width > half);
      QCOMPARE(label_width, half);
      QVERIFY(label_height >= 2 * line_height);
    } else {
      QVERIFY(label_width >= text_width && label_width < half);
      QVERIFY(label_height < 2 * line_height);
    }
  }

  // The counterpart of the plain messages, which are expected to have no icon at all.
  void ErrorBoxHasTheErrorIcon() {
    QtMessageBox box;
    SeenBox seen;
    ModalWatch watch([&](QWidget& window) { seen = CloseBox(window, Qt::Key_Escape); });
    box.ShowError("Out of memory.");
    QVERIFY(seen.closed);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, QStringLiteral("Out of memory."));
  }

  // Typed name, accepted; the next showing offers it again.
  void SaveDialogWritesTheTypedName() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    // Typed without a suffix: the dialog's default suffix makes it "typed.adp", the name the file
    // is looked up under later.
    const QString typed = QString::fromStdString(fixture.Path("typed"));
    QStringList filters;
    QString suffix;
    bool no_overwrite_question = false;
    // Turns null by itself when the dialog is destroyed, which is how the test learns that it was
    // not kept.
    QPointer<QFileDialog> used;
    {
      // The block ends this watch before the second one, named again, is set up for the next
      // showing.
      ModalWatch watch([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        if (dialog == nullptr) {
          window.close();
          return;
        }
        used = dialog;
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        // The name box looked up below belongs to Qt's own dialog, so the system's dialog must be
        // off. The other option stops the dialog from asking about overwriting by itself.
        no_overwrite_question = dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                                dialog->testOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Typing as a user does, into the focused name box.
        if (!QTest::qWaitForWindowActive(dialog)) return dialog->reject();
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        // If Return did not close the dialog, it is cancelled here, so that trigger() can return.
        if (dialog->isVisible()) dialog->reject();
      });
      fixture.Find<QAction>("save_as_action").trigger();
      QVERIFY(watch.Seen());
    }
    // Each use makes a new dialog: a hidden one kept would keep its
    // completer's list on the screen.
    QVERIFY(used.isNull());
    QCOMPARE(filters, QStringList{"ascii positions data (*.adp)"});
    QCOMPARE(suffix, QStringLiteral("adp"));
    QVERIFY(no_overwrite_question);
    QCOMPARE(ReadFile(fixture.Path("typed.adp")).size(), 149u);
    QVERIFY(messages.messages.empty());

    QStringList offered;
    ModalWatch again([&](QWidget& window) {
      // Read before anything is typed, so this is the name the dialog offers by itself; closing it
      // then cancels the save.
      if (auto* dialog = qobject_cast<QFileDialog*>(&window)) offered = dialog->selectedFiles();
      window.close();
    });
    fixture.Find<QAction>("save_as_action").trigger();
    QCOMPARE(offered, QStringList{typed + ".adp"});
  }

  // A new document's dialogs start in the working directory, then in the
  // folder last chosen; a document's in its own folder, offering its name to
  // Save As.
  void DialogsStartInTheDocumentsFolder() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    QDir().mkpath(QStringLiteral("chosen"));
    QDir().mkpath(QStringLiteral("saved"));
    struct Seen {
      QString folder;
      QString name;
    };
    // Answers with the path, or cancels.
    const auto run = [&](const char* action, const QString& answer) {
      // Filled before the answer is given: the folder and name are those the dialog opened with,
      // not those chosen in it.
      Seen seen;
      ModalWatch watch([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        if (dialog == nullptr) {
          window.close();
          return;
        }
        seen.folder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.name = name->text();
        // An empty answer cancels, for runs that only want to see where the dialog starts.
        if (answer.isEmpty()) return dialog->reject();
        name->setText(answer);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) dialog->reject();
      });
      fixture.Find<QAction>(action).trigger();
      return seen;
    };
    // Kept as an absolute path, because the working directory is changed further down.
    const QString folder = QDir::currentPath();
    QCOMPARE(run("open_action", {}).folder, folder);
    // Opening fails, yet the folder counts as chosen: Save As starts there next. Its name box
    // stays empty, because the failed opening gave the document no name.
    QCOMPARE(run("open_action", folder + QStringLiteral("/chosen/missing.adp")).folder, folder);
    QCOMPARE(messages.messages, std::vector<std::string>{"Can't open file"});
    const Seen save_as = run("save_as_action", folder + QStringLiteral("/saved/doc.adp"));
    QCOMPARE(save_as.folder, folder + QStringLiteral("/chosen"));
    QCOMPARE(save_as.name, QString());
    // Moves the working directory away from the document, so that starting in "saved" can come
    // neither from the working directory nor from a path relative to it.
    QDir::setCurrent(QStringLiteral("chosen"));
    const Seen again = run("save_as_action", {});
    QCOMPARE(again.folder, folder + QStringLiteral("/saved"));
    QCOMPARE(again.name, QStringLiteral("doc.adp"));
    QCOMPARE(run("open_action", {}).folder, folder + QStringLiteral("/saved"));
    // The working directory belongs to the whole process, so it is put back for whatever runs
    // next.
    QDir::setCurrent(folder);
  }

  // A name that does not exist is accepted; opening it then fails.
  void OpenDialogAcceptsAMissingName() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    ModalWatch watch([&](QWidget& window) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
        // AnyFile lets a name through that is not on the disk; with ExistingFile the dialog would
        // refuse it and stay open.
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(QString::fromStdString(fixture.Path("missing.adp")));
        QTest::keyClick(name, Qt::Key_Return);
      }
      window.close();
    });
    fixture.Find<QAction>("open_action").trigger();
    QVERIFY(watch.Seen());
    // The complaint comes through the program's own message seam after the dialog has been
    // accepted, and exactly once.
    QCOMPARE(messages.messages, std::vector<std::string>{"Can't open file"});
  }
};

KESTRUM_TEST_MAIN(RealDialogsTest)
#include "real_dialogs_test.moc"
#include "support/recorded_messages.h"
#include "support/scripted_file_dialogs.h"
