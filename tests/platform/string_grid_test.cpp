/*
 * Checks that a StringGrid counts its fixed first row while the Qt table beneath keeps that row as
 * its horizontal header and leaves it out of its own count. Each slot builds its own 5 by 5 grid.
 */
#include <QTest>

#include "platform/string_grid.h"
#include "support/kestrum_test_main.h"

using kestrum::StringGrid;

class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void RowCountCountsTheFixedRow() {
    StringGrid grid(5, 5);
    QCOMPARE(grid.RowCount(), 5);
    QCOMPARE(grid.rowCount(), 4);
    grid.SetRowCount(1);
    QCOMPARE(grid.rowCount(), 0);
    grid.SetRowCount(11);
    QCOMPARE(grid.RowCount(), 11);
    QCOMPARE(grid.rowCount(), 10);
  }

  void RowZeroIsTheHeader() {
    StringGrid grid(5, 5);
    grid.SetCell(3, 0, "Moment");
    QCOMPARE(grid.horizontalHeaderItem(3)->text(), QStringLiteral("Moment"));
    QCOMPARE(grid.Cell(3, 0), std::string("Moment"));
    // Shrinking to the fixed row alone leaves no table rows, but the header text must survive.
    grid.SetRowCount(1);
    QCOMPARE(grid.Cell(3, 0), std::string("Moment"));
  }

  void CellsByColumnAndRow() {
    StringGrid grid(5, 5);
    grid.SetCell(4, 1, "1.66666662693024");
    grid.SetCell(0, 3, "-7");
    // SetCell takes column then row, fixed row included, so (4, 1) is Qt's item(0, 4).
    QCOMPARE(grid.item(0, 4)->text(), QStringLiteral("1.66666662693024"));
    QCOMPARE(grid.Cell(0, 3), std::string("-7"));
    QCOMPARE(grid.Cell(1, 3), std::string());
    grid.SetCell(0, 3, "");
    QCOMPARE(grid.Cell(0, 3), std::string());
  }
};

KESTRUM_TEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
