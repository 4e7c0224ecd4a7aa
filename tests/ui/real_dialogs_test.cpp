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
#include "window_fixture.h"

using namespace kestrum;

namespace {

struct TSeenBox {
  QString Title;
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
  QMessageBox::Icon Icon = QMessageBox::Question;
  QStringList Buttons;
  bool Closed = false;
};

// Reads the box and closes it with the key.
TSeenBox CloseBox(QWidget& window, Qt::Key key) {
  TSeenBox seen;
  if (auto* box = qobject_cast<QMessageBox*>(&window)) {
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Format = box->textFormat();
    seen.Icon = box->icon();
    for (const QAbstractButton* button : box->buttons()) seen.Buttons << button->text();
    QTest::keyClick(box, key);
    seen.Closed = !box->isVisible();
  }
  window.close();
  return seen;
}

}  // namespace

class TRealDialogsTest : public QObject {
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
    TQtMessageBox box;
    TScriptedFileDialogs dialogs;
    TWindowFixture w(box, dialogs);
    TSeenBox seen;
    TModalWatch watch([&](QWidget& window) { seen = CloseBox(window, Qt::Key(key)); });
    if (data.isEmpty()) {
      w.Form1->About1->trigger();
    } else {
      w.Form1->Memo1->SetText(data.toStdString());
      w.Form1->Calculate1->trigger();
    }
    QVERIFY(watch.Seen);
    QVERIFY(seen.Closed);
    QCOMPARE(seen.Title, QStringLiteral("Kestrum 1.5"));
    if (!text.isEmpty()) QCOMPARE(seen.Text, text);
    QCOMPARE(seen.Format, Qt::PlainText);
    QCOMPARE(seen.Icon, QMessageBox::NoIcon);
    QCOMPARE(seen.Buttons, QStringList{"OK"});
  }

  void ErrorBoxHasTheErrorIcon() {
    TQtMessageBox box;
    TSeenBox seen;
    TModalWatch watch([&](QWidget& window) { seen = CloseBox(window, Qt::Key_Escape); });
    box.ShowError("Out of memory.");
    QVERIFY(seen.Closed);
    QCOMPARE(seen.Icon, QMessageBox::Critical);
    QCOMPARE(seen.Text, QStringLiteral("Out of memory."));
  }

  // Typed name, accepted; the next showing offers it again.
  void SaveDialogWritesTheTypedName() {
    TRecordedMessages messages;
    TQtFileDialogs dialogs;
    TWindowFixture w(messages, dialogs);
    const QString typed = QString::fromStdString(w.Path("typed"));
    QStringList filters;
    QString suffix;
    bool noOverwriteQuestion = false;
    {
      TModalWatch watch([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        if (dialog == nullptr) {
          window.close();
          return;
        }
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        noOverwriteQuestion = dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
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
      w.Form1->SaveAs1->trigger();
      QVERIFY(watch.Seen);
    }
    QCOMPARE(filters, QStringList{"ascii positions data (*.adp)"});
    QCOMPARE(suffix, QStringLiteral("adp"));
    QVERIFY(noOverwriteQuestion);
    QCOMPARE(ReadBytes(w.Path("typed.adp")).size(), 149u);
    QVERIFY(messages.Messages.empty());

    QStringList offered;
    TModalWatch again([&](QWidget& window) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&window)) offered = dialog->selectedFiles();
      window.close();
    });
    w.Form1->SaveAs1->trigger();
    QCOMPARE(offered, QStringList{typed + ".adp"});
  }

  // A name that does not exist is accepted; opening it then fails.
  void OpenDialogAcceptsAMissingName() {
    TRecordedMessages messages;
    TQtFileDialogs dialogs;
    TWindowFixture w(messages, dialogs);
    TModalWatch watch([&](QWidget& window) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(QString::fromStdString(w.Path("missing.adp")));
        QTest::keyClick(name, Qt::Key_Return);
      }
      window.close();
    });
    w.Form1->Open3->trigger();
    QVERIFY(watch.Seen);
    QCOMPARE(messages.Messages, std::vector<std::string>{"Can't open file"});
  }
};

KESTRUM_TEST_MAIN(TRealDialogsTest)
#include "real_dialogs_test.moc"
