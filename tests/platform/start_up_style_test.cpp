// The application's style draws as Fusion does, without loading an image
// plugin for the main window's group boxes and menu bar.
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "platform/application.h"
#include "support/recorded_messages.h"

using kestrum::Application;
using kestrum::RecordedMessages;

namespace {

// A new QImage holds undefined pixels. Filling it first gives whatever the widget leaves unpainted
// the same white in both pictures that are compared.
QImage Drawn(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

// Qt's image plugins are shared libraries in an imageformats directory, so a loaded one shows up
// by path among the process's memory mappings.
bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

class StartUpStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // First: any picture read before would load the plugins.
  void MainWindowPartsLoadNoImagePlugin() {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    auto* box = new QGroupBox(QStringLiteral("move type"));
    window.setCentralWidget(box);
    window.resize(300, 200);
    // The picture is thrown away; rendering is what makes the style paint the menu bar and the
    // group box.
    Drawn(window);
    QVERIFY(!ImagePluginLoaded());
  }

  void GroupBoxesLookAsInFusion_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << "move type" << false;
    QTest::newRow("untitled") << "" << false;
    QTest::newRow("checkable") << "Axis" << true;
  }
  void GroupBoxesLookAsInFusion() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    // The pictures can match just when the application's style builds on Fusion, so the row is
    // skipped for another base style.
    if (style->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
      QSKIP("the platform's style is not Fusion");
    }
    // setStyle does not take ownership. Declared ahead of the boxes, the style is destroyed after
    // the one that uses it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QGroupBox ours(title);
    QGroupBox theirs(title);
    for (QGroupBox* box : {&ours, &theirs}) {
      box->setCheckable(checkable);
      box->resize(129, 89);
    }
    // The other box keeps the application's style, so the style is the one difference between the
    // two.
    theirs.setStyle(fusion.get());
    QCOMPARE(Drawn(ours), Drawn(theirs));
  }
};

int main(int argc, char** argv) {
  RecordedMessages errors;
  Application application(argc, argv, errors);
  StartUpStyleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "start_up_style_test.moc"
