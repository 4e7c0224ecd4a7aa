// The whole values behind the cut ones: tooltips on the grid and the result
// boxes, and the table copied for a spreadsheet.
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <string>

#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

// Each test calculates in a fresh window, then compares the text that a cell or box holds with its
// tooltip or with the clipboard. Rows are counted as StringGrid::Cell does, with the header as row
// 0.
class TableTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  StringGrid& Grid() { return fixture_->Find<StringGrid>("step_grid"); }

  // move_type is the index of the radio button. Data and type are set before the action runs, so
  // that the results belong to both.
  void Calculate(const char* data, int move_type) {
    fixture_->Find<Memo>("data_memo").SetText(data);
    QTest::mouseClick(fixture_->Find<RadioGroup>("move_type_group").Item(move_type),
                      Qt::LeftButton);
    fixture_->Find<QAction>("calculate_action").trigger();
  }

  // What the widget shows when the mouse rests at the point.
  static QString ToolTipAt(QWidget& widget, const QPoint& at) {
    QToolTip::hideText();
    // Sent by hand, the event needs neither a mouse at rest nor the usual delay. An empty result
    // means that no tooltip is showing.
    QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  QString CellToolTip(int column, int row) {
    // The header is a widget with a viewport of its own, and the model does not count it: grid row
    // 2 is model row 1.
    if (row == 0) {
      QHeaderView& header = *Grid().horizontalHeader();
      const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
      return ToolTipAt(*header.viewport(), {middle, header.height() / 2});
    }
    const QRect cell = Grid().visualRect(Grid().model()->index(row - 1, column));
    return ToolTipAt(*Grid().viewport(), cell.center());
  }

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    // setFocus() in CopyTable gives the grid the keyboard only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&fixture_->Window()));
  }
  void cleanup() { fixture_.reset(); }

  void CellsShowTheirWholeText_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("move_type");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    const QByteArray accelerated("0\r\n3\r\n8\r\n15");
    // Row 2 is position 3, with a step of 5 followed by one of 7. The ratio 7 / 5 = 1.4 is printed
    // with the digits of the nearest float.
    QTest::newRow("a ratio") << accelerated << 1 << 4 << 2 << "1.39999997615814";
    QTest::newRow("a header") << accelerated << 1 << 3 << 0 << "Moment";
    QTest::newRow("a position") << QByteArray("0\r\n783123") << 2 << 0 << 2 << "783123";
    // Row 3 is position 8: its step is 7, but no step follows from 15, so there is no acceleration
    // to show.
    QTest::newRow("an empty cell") << accelerated << 1 << 2 << 3 << "";
  }
  void CellsShowTheirWholeText() {
    QFETCH(QByteArray, data);
    QFETCH(int, move_type);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    Calculate(data.constData(), move_type);
    QCOMPARE(QString::fromStdString(Grid().Cell(column, row)), text);
    QCOMPARE(CellToolTip(column, row), text);
  }

  void ResultBoxesShowTheirWholeText() {
    Calculate("0\r\n10\r\n19\r\n27\r\n34", 0);
    for (const char* name : {"velocity_box", "friction_box", "accel_box"}) {
      ReadOnlyEdit& box = fixture_->Find<ReadOnlyEdit>(name);
      // Makes sure that the data gave a result, so that a number and not the placeholder is
      // compared.
      QVERIFY(box.Text() != "more data needed");
      QCOMPARE(ToolTipAt(box, box.rect().center()), QString::fromStdString(box.Text()));
    }
  }

  void CopyTable_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+C") << "keys";
    QTest::newRow("context menu") << "menu";
  }
  // Every row, empty cells included, each line ended.
  void CopyTable() {
    QFETCH(QString, how);
    Calculate("0\r\n3\r\n8\r\n15", 1);
    // Both rows expect the same text; without this the second could pass on what the first had
    // copied.
    QGuiApplication::clipboard()->clear();
    Grid().setFocus();
    if (how == QStringLiteral("keys")) {
      QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    } else {
      // With this policy Qt builds the context menu from the widget's actions, so triggering the
      // one action stands for choosing it in the menu.
      QCOMPARE(Grid().contextMenuPolicy(), Qt::ActionsContextMenu);
      QCOMPARE(Grid().actions().size(), 1);
      QCOMPARE(Grid().actions().front()->text(), QStringLiteral("Copy table"));
      Grid().actions().front()->trigger();
    }
    // Vel is the step to the next position, Accel the change to the next step, and Mul the next
    // step divided by this one: 5 / 3, then 7 / 5. The last position has no step, so four bare
    // tabs follow 15.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pos\tVel\tAccel\tMoment\tMul\n"
                                                                  "0\t3\t2\t1\t1.66666662693024\n"
                                                                  "3\t5\t2\t1\t1.39999997615814\n"
                                                                  "8\t7\t\t1\t\n"
                                                                  "15\t\t\t\t\n"));
  }
};

KESTRUM_TEST_MAIN(TableTest)
#include "table_test.moc"
