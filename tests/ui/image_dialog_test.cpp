// The real save dialog behind Save image...: its title, picture types, the
// folder and name it offers, and the format the chosen name gets.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include <string>

#include "modal_watch.h"
#include "platform/qt_file_dialogs.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

// What the dialog showed while it was open, copied out because the tests look at it only after the
// dialog has closed. The folder and offered name are taken before any key is pressed. `own` is
// true only for Qt's widget dialog in save mode. All of it stays empty if some other window came
// up instead.
struct SeenDialog {
  QString title;
  QStringList filters;
  QString folder;
  QString offered;
  bool own = false;
};

}  // namespace

class ImageDialogTest : public QObject {
  Q_OBJECT

  // Shows the plot, then clicks Save image... and answers the dialog: the
  // type at index `type` of the list, then the name typed (none: the
  // offered one) and Enter.
  SeenDialog SaveImage(WindowFixture& fixture, int type, const QString& typed) {
    // A plot window that already exists is used again, and the memo is then left alone. The second
    // call in a test therefore saves the picture of the document opened in between.
    if (!fixture.Window().findChild<QWidget*>(QStringLiteral("plot_window"))) {
      fixture.Find<Memo>("data_memo").SetText("0\r\n8\r\n12\r\n14");
      fixture.Find<QAction>("plot_action").trigger();
    }
    SeenDialog seen;
    // Set up before the click below, since the callback has to act while the click is still being
    // handled.
    ModalWatch watch([&](QWidget& window) {
      auto* dialog = qobject_cast<QFileDialog*>(&window);
      // A window that is not a file dialog, such as a message box, is closed so that the test can
      // go on and fail on its comparisons.
      if (dialog == nullptr) {
        window.close();
        return;
      }
      seen.title = dialog->windowTitle();
      seen.filters = dialog->nameFilters();
      seen.folder = dialog->directory().absolutePath();
      // This name and "fileTypeCombo" are the ones Qt gives to parts of its own widget dialog. A
      // native dialog has no such children.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      seen.offered = name->text();
      seen.own = dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                 dialog->acceptMode() == QFileDialog::AcceptSave;
      // Key presses need an active window to reach the focused widget, so without one the dialog
      // is dismissed.
      if (!QTest::qWaitForWindowActive(dialog)) return dialog->reject();
      // The type is chosen before a name is set, so a change of type acts on the offered name and
      // not on the typed one. Each Down moves one entry from the first: type 1 is SVG.
      if (type > 0) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        types->setFocus();
        for (int i = 0; i < type; ++i) QTest::keyClick(types, Qt::Key_Down);
      }
      name->setFocus();
      if (!typed.isEmpty()) name->setText(typed);
      QTest::keyClick(name, Qt::Key_Return);
      // Enter can leave the dialog open, for instance when it does not accept the name; it must
      // still be closed for the test to continue.
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(
        &FindChild<QPushButton>(fixture.Find<QWidget>("plot_window"), "save_image_button"),
        Qt::LeftButton);
    return seen;
  }

 private slots:
  void OffersThePictureTypes() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    // Locals are destroyed in reverse order, so the messages and dialogs declared above outlive
    // the fixture that was given them.
    WindowFixture fixture(messages, dialogs);
    const SeenDialog seen = SaveImage(fixture, 0, {});
    QCOMPARE(seen.title, QStringLiteral("Save image"));
    QStringList expected{"PNG image (*.png)", "SVG image (*.svg)"};
    // JPEG depends on a Qt image plugin, so it is expected only where that plugin is present.
    if (QImageReader::supportedImageFormats().contains("jpeg")) {
      expected << "JPEG image (*.jpg *.jpeg)";
    }
    QCOMPARE(seen.filters, expected);
    QVERIFY(seen.own);
  }

  // A new document's picture is offered in the working directory under the
  // document's name; a saved one's beside it under its own.
  void OffersTheDocumentsFolderAndName() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    SeenDialog seen = SaveImage(fixture, 0, {});
    // The offered folder is the working directory, and the picture is then looked for under the
    // fixture's path: both must name the same folder.
    QCOMPARE(seen.folder, QDir::currentPath());
    QCOMPARE(seen.offered, QStringLiteral("New File.png"));
    // Enter alone accepted the offered name, and the file written must decode as an image.
    QVERIFY(!QImage(QString::fromStdString(fixture.Path("New File.png"))).isNull());

    QDir().mkdir(QStringLiteral("jumps"));
    const std::string document = fixture.Path("jumps/jump.adp");
    WriteFile(document, AdpDocument({{0, 0, "0\r\n8\r\n12\r\n14"}}));
    // Opening a document changes both offers: the folder becomes that of jump.adp, and its
    // extension gives way to .png.
    fixture.Window().OpenFile(document);
    seen = SaveImage(fixture, 0, {});
    QCOMPARE(seen.folder, QString::fromStdString(fixture.Path("jumps")));
    QCOMPARE(seen.offered, QStringLiteral("jump.png"));
  }

  // The name asks for the format; the type chosen gives the extension a
  // name typed without one gets, and changes that of the offered name.
  void WritesTheFormatTheNameAsksFor_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG, the first type") << 0 << "picture"
                                         << "picture.png" << QByteArray("png");
    QTest::newRow("SVG, chosen from the list") << 1 << "picture"
                                               << "picture.svg" << QByteArray("svg");
    // An empty typed name makes SaveImage() keep the offered one, whose .png must turn into .svg
    // with the type.
    QTest::newRow("offered name, SVG chosen") << 1 << ""
                                              << "New File.svg" << QByteArray("svg");
    // A known extension in the name wins over the type in the list, and its spelling is kept, as
    // in photo.JPEG.
    QTest::newRow("a .jpg name while PNG is chosen") << 0 << "photo.jpg"
                                                     << "photo.jpg" << QByteArray("jpeg");
    QTest::newRow("a .JPEG name") << 0 << "photo.JPEG"
                                  << "photo.JPEG" << QByteArray("jpeg");
    QTest::newRow("a .png name while SVG is chosen") << 1 << "shot.png"
                                                     << "shot.png" << QByteArray("png");
  }
  void WritesTheFormatTheNameAsksFor() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    if (format == "jpeg" && !QImageReader::supportedImageFormats().contains("jpeg")) {
      QSKIP("no JPEG plugin");
    }
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    SaveImage(fixture, type, typed);
    const QString path = QString::fromStdString(fixture.Path(written.toLatin1().constData()));
    if (format == "svg") {
      // The renderer loads the file itself, so the SVG rows need no image format plugin.
      QVERIFY(QSvgRenderer(path).isValid());
    } else {
      QImageReader reader(path);
      // The reader picks a handler that can read the file's content, so a PNG saved under a .jpg
      // name would not pass as "jpeg".
      QCOMPARE(reader.format(), format);
    }
    QVERIFY(messages.messages.empty());
  }

  void RefusesAnotherExtension() {
    RecordedMessages messages;
    QtFileDialogs dialogs;
    WindowFixture fixture(messages, dialogs);
    SaveImage(fixture, 0, QStringLiteral("picture.bmp"));
    // Refusal means that no file is left behind, not even an empty one, and that exactly one
    // message tells why.
    QVERIFY(!QFile::exists(QString::fromStdString(fixture.Path("picture.bmp"))));
    QCOMPARE(messages.messages.size(), 1u);
    // Only the start is compared, because the list of endings may go on after .svg.
    QVERIFY2(messages.messages.front().starts_with("Can't save an image as picture.bmp: choose a "
                                                   "name ending in .png, .svg"),
             messages.messages.front().c_str());
  }
};

KESTRUM_TEST_MAIN(ImageDialogTest)
#include "image_dialog_test.moc"
