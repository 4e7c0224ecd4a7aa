// Where the plot window goes, against screens of a few sizes.
#include <QTest>

#include "support/kestrum_test_main.h"
#include "ui/plot_placement.h"

using namespace kestrum;

namespace {

// A 650 x 505 plot window beside a 634 x 430 main window centred on the
// screen, whose grid starts 452 px from its left edge; at least 330 x 265.
const QSize kPlot(650, 505);
const QSize kLeast(330, 265);

QRect Centred(const QRect& screen) {
  QRect main(QPoint(), QSize(634, 430));
  main.moveCenter(screen.center());
  return main;
}

QRect KeptOf(const QRect& main) { return {main.topLeft(), QSize(452, main.height())}; }

}  // namespace

class PlotPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void Place_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("placed");
    const QRect wide(0, 0, 1920, 1080);
    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 1024, 768);
    QTest::newRow("beside, on the right")
        << wide << QRect(100, 100, 634, 430) << QRect(QPoint(734, 100), kPlot);
    QTest::newRow("on the left, the right being full")
        << wide << QRect(1200, 100, 634, 430) << QRect(QPoint(550, 100), kPlot);
    QTest::newRow("below, with no room at either side")
        << QRect(0, 0, 1300, 1200) << QRect(333, 50, 634, 430) << QRect(QPoint(333, 480), kPlot);
    QTest::newRow("level with the top, within the screen")
        << QRect(0, 0, 1920, 600) << QRect(100, 300, 634, 430) << QRect(QPoint(734, 95), kPlot);
    // 1280 x 1024 and 1024 x 768 have no room for it: it goes over the grid,
    // the memo and everything left of it in view.
    QTest::newRow("over the grid, 1280 x 1024")
        << large << Centred(large) << QRect(775, 297, 505, 505);
    QTest::newRow("over the grid, 1024 x 768")
        << small << Centred(small) << QRect(647, 169, 377, 505);
    QTest::newRow("centred on 1920 x 1080, with 643 px at either side: over the grid")
        << wide << Centred(wide) << QRect(QPoint(1095, 325), kPlot);
    QTest::newRow("a screen that is not the first")
        << QRect(1920, 0, 1920, 1080) << QRect(2020, 100, 634, 430)
        << QRect(QPoint(2654, 100), kPlot);
  }
  void Place() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QRect, placed);
    QCOMPARE(PlotWindowPlace(screen, main, KeptOf(main), kPlot, kLeast), placed);
  }

  // Too little room even over the grid: the largest room beside it, else the
  // screen's edge on the side with more room.
  void PlaceOnANarrowScreen() {
    const QRect screen(0, 0, 800, 1400);
    const QRect main(100, 0, 634, 430);
    QCOMPARE(PlotWindowPlace(screen, main, KeptOf(main), kPlot, kLeast), QRect(100, 430, 650, 505));
    const QRect tiny(0, 0, 700, 500);
    const QRect centred(33, 35, 634, 430);
    QCOMPARE(PlotWindowPlace(tiny, centred, KeptOf(centred), kPlot, kLeast),
             QRect(50, 0, 650, 500));
  }
};

KESTRUM_TEST_MAIN(PlotPlacementTest)
#include "plot_placement_test.moc"
