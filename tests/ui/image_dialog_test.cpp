// The real save dialog behind Save image...: its picture types and the
// extension a typed name gets.
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "support/kestrum_test_main.h"
#include "modal_watch.h"
#include "platform/qt_file_dialogs.h"
#include "support/window_fixture.h"
#include "ui/plot/plot_window.h"

using namespace kestrum;

class ImageDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void TypedNameGetsTheChosenType_data() {
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QString>("written");
    QTest::newRow("PNG, the first type") << false << "picture.png";
    QTest::newRow("SVG, chosen from the list") << true << "picture.svg";
  }
  void TypedNameGetsTheChosenType() {
    QFETCH(bool, svg);
    QFETCH(QString, written);
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    fixture.Find<Memo>("data_memo").SetText("0\r\n8\r\n12\r\n14");
    fixture.Find<QAction>("plot_action").trigger();
    QStringList filters;
    bool own_dialog = false;
    ModalWatch watch([&](QWidget& window) {
      auto* dialog = qobject_cast<QFileDialog*>(&window);
      if (dialog == nullptr) {
        window.close();
        return;
      }
      filters = dialog->nameFilters();
      own_dialog = dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                   dialog->acceptMode() == QFileDialog::AcceptSave;
      if (!QTest::qWaitForWindowActive(dialog)) return dialog->reject();
      if (svg) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
      }
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setFocus();
      name->setText(QString::fromStdString(fixture.Path("picture")));
      QTest::keyClick(name, Qt::Key_Return);
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(
        &FindChild<QPushButton>(fixture.Find<PlotWindow>("plot_window"), "save_image_button"),
        Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(filters, (QStringList{"PNG image (*.png)", "SVG image (*.svg)"}));
    QVERIFY(own_dialog);
    const QString path = QString::fromStdString(fixture.Path(written.toLatin1().constData()));
    QVERIFY(svg ? QSvgRenderer(path).isValid() : !QImage(path).isNull());
    QVERIFY(messages.messages.empty());
  }
};

KESTRUM_TEST_MAIN(ImageDialogTest)
#include "image_dialog_test.moc"
#include "support/recorded_messages.h"
