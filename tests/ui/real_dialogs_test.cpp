// The real QMessageBox and QFileDialog behind the seams.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <string>

#include "kestrum_test_main.h"
#include "modal_watch.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::Question;
  QStringList buttons;
  bool closed = false;
};

// Reads the box and closes it with the key.
SeenBox CloseBox(QWidget& window, Qt::Key key) {
  SeenBox seen;
  if (auto* box = qobject_cast<QMessageBox*>(&window)) {
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.icon = box->icon();
    for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    QTest::keyClick(box, key);
    seen.closed = !box->isVisible();
  }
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
    QTest::newRow("Enter on About") << int(Qt::Key_Return) << "" << "";
    QTest::newRow("Esc on a message that looks like HTML")
        << int(Qt::Key_Escape) << "<b>1</b>" << "more data needed for this kind of move";
  }
  void MessageBoxClosesWithEnterAndEsc() {
    QFETCH(int, key);
    QFETCH(QString, data);
    QFETCH(QString, text);
    QtMessageBox box;
    ScriptedFileDialogs dialogs;
    WindowFixture fixture(box, dialogs);
    SeenBox seen;
    ModalWatch watch([&](QWidget& window) { seen = CloseBox(window, Qt::Key(key)); });
    if (data.isEmpty()) {
      fixture.Find<QAction>("about_action").trigger();
    } else {
      fixture.Find<Memo>("data_memo").SetText(data.toStdString());
      fixture.Find<QAction>("calculate_action").trigger();
    }
    QVERIFY(watch.Seen());
    QVERIFY(seen.closed);
    QCOMPARE(seen.title, QStringLiteral("Kestrum 1.5"));
    if (!text.isEmpty()) QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
  }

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
    const QString typed = QString::fromStdString(fixture.Path("typed"));
    QStringList filters;
    QString suffix;
    bool no_overwrite_question = false;
    {
      ModalWatch watch([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        if (dialog == nullptr) {
          window.close();
          return;
        }
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        no_overwrite_question = dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                              dialog->testOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Typing as a user does, into the focused name box.
        if (!QTest::qWaitForWindowActive(dialog)) return dialog->reject();
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) dialog->reject();
      });
      fixture.Find<QAction>("save_as_action").trigger();
      QVERIFY(watch.Seen());
    }
    QCOMPARE(filters, QStringList{"ascii positions data (*.adp)"});
    QCOMPARE(suffix, QStringLiteral("adp"));
    QVERIFY(no_overwrite_question);
    QCOMPARE(ReadBytes(fixture.Path("typed.adp")).size(), 149u);
    QVERIFY(messages.messages.empty());

    QStringList offered;
    ModalWatch again([&](QWidget& window) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&window)) offered = dialog->selectedFiles();
      window.close();
    });
    fixture.Find<QAction>("save_as_action").trigger();
    QCOMPARE(offered, QStringList{typed + ".adp"});
  }

  // A name that does not exist is accepted; opening it then fails.
  void OpenDialogAcceptsAMissingName() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    ModalWatch watch([&](QWidget& window) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(QString::fromStdString(fixture.Path("missing.adp")));
        QTest::keyClick(name, Qt::Key_Return);
      }
      window.close();
    });
    fixture.Find<QAction>("open_action").trigger();
    QVERIFY(watch.Seen());
    QCOMPARE(messages.messages, std::vector<std::string>{"Can't open file"});
  }
};

KESTRUM_TEST_MAIN(RealDialogsTest)
#include "real_dialogs_test.moc"
