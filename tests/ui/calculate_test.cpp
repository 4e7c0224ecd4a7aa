#include <QTest>

#include <string>
#include <vector>

#include "kestrum_test_main.h"
#include "modal_watch.h"
#include "window_fixture.h"

using namespace kestrum;

namespace {

using TRow = std::vector<std::string>;

// The grid as rows of five cells, header row first.
std::vector<TRow> GridRows(const TStringGrid& grid) {
  std::vector<TRow> rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    TRow cells;
    for (int column = 0; column < 5; ++column) cells.push_back(grid.Cell(column, row));
    rows.push_back(cells);
  }
  return rows;
}

const TRow Headers = {"Pos", "Vel", "Accel", "Moment", "Mul"};
const std::string NoResult = "more data needed";

const std::string ShortCode =
    "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\n"
    "X = more data needed\r\n"
    "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\nX = more data needed\r\n"
    "\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\nX = more data needed\r\n";

}  // namespace

class TCalculateTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowFixture> W;

  void Calculate(const char* data, int moveType) {
    W->Form1->Memo1->SetText(data);
    QTest::mouseClick(W->Form1->RG1->Item(moveType), Qt::LeftButton);
    QTest::mouseClick(W->Form1->Calculate, Qt::LeftButton);
  }
  void CheckResults(const std::string& velocity, const std::string& friction,
                    const std::string& accel) {
    QCOMPARE(W->Form1->EditVel->Text(), velocity);
    QCOMPARE(W->Form1->EditFriction->Text(), friction);
    QCOMPARE(W->Form1->EditAccel->Text(), accel);
  }
  // Shows the code window and returns its text.
  std::string ViewCode() {
    std::string code;
    QString caption;
    TModalWatch watch([&](QWidget& window) {
      caption = window.windowTitle();
      code = W->Form3->Memo1->Text();
      window.close();
    });
    W->Form1->Viewmugencode1->trigger();
    if (caption != QStringLiteral("Mugen code")) return "(no code window)";
    return code;
  }

 private slots:
  void init() { W = std::make_unique<TWindowFixture>(); }
  void cleanup() { W.reset(); }

  void StartsWithHeadersAndNoResults() {
    CheckResults(NoResult, NoResult, NoResult);
    const TRow empty(5);
    QCOMPARE(GridRows(*W->Form1->SG1), (std::vector<TRow>{Headers, empty, empty, empty, empty}));
  }

  void AcceleratedExample() {
    Calculate("0\r\n3\r\n8\r\n15", 1);
    QVERIFY(W->Messages.Messages.empty());
    CheckResults("1", "1", "2");
    QCOMPARE(GridRows(*W->Form1->SG1),
             (std::vector<TRow>{Headers,
                                {"0", "3", "2", "1", "1.66666662693024"},
                                {"3", "5", "2", "1", "1.39999997615814"},
                                {"8", "7", "", "1", ""},
                                {"15", "", "", "", ""}}));
  }

  // The boxes lose their numbers; the grid and the fitted values stay.
  void ShortDataKeepsTheGrid() {
    Calculate("0\r\n3\r\n8\r\n15", 1);
    const std::vector<TRow> before = GridRows(*W->Form1->SG1);
    Calculate("5", 1);
    QCOMPARE(W->Messages.Messages,
             std::vector<std::string>{"more data needed for this kind of move"});
    CheckResults(NoResult, NoResult, NoResult);
    QCOMPARE(GridRows(*W->Form1->SG1), before);
    QCOMPARE(W->Form1->Velocity, 1.0f);
    QCOMPARE(W->Form1->Accel, 2.0f);
    QCOMPARE(W->Form1->PositionCount, 1);
  }

  void TwoPositionsNeedAConstantMove_data() {
    QTest::addColumn<int>("moveType");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("frictioned") << 0 << false;
    QTest::newRow("accelerated") << 1 << false;
    QTest::newRow("constant") << 2 << true;
  }
  void TwoPositionsNeedAConstantMove() {
    QFETCH(int, moveType);
    QFETCH(bool, fitted);
    Calculate("4\r\n10", moveType);
    QCOMPARE(W->Messages.Messages.empty(), fitted);
    QCOMPARE(W->Form1->EditVel->Text(), fitted ? std::string("6") : NoResult);
  }

  void GridShrinksAndRegrows() {
    Calculate("0\r\n10\r\n19\r\n27\r\n34\r\n40\r\n45\r\n49\r\n52\r\n54", 0);
    QCOMPARE(W->Form1->SG1->RowCount(), 11);
    Calculate("0\r\n8\r\n12", 0);
    QCOMPARE(GridRows(*W->Form1->SG1), (std::vector<TRow>{Headers,
                                                          {"0", "8", "-4", "16", "0.5"},
                                                          {"8", "4", "", "16", ""},
                                                          {"12", "", "", "", ""}}));
    Calculate("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 2);
    const std::vector<TRow> rows = GridRows(*W->Form1->SG1);
    QCOMPARE(rows.size(), 11u);
    QCOMPARE(rows[1], (TRow{"0", "1", "0", "", "1"}));
    QCOMPARE(rows[9], (TRow{"8", "1", "", "", ""}));
    QCOMPARE(rows[10], (TRow{"9", "", "", "", ""}));
  }

  // The memo and the move type are stored even when the data are short.
  void ShortDataIsStillStored() {
    Calculate("7", 2);
    W->Form1->Memo1->SetText("typed later");
    W->Form1->Delete1->trigger();
    QCOMPARE(W->Form1->Memo1->Text(), std::string("7"));
    QCOMPARE(W->Form1->Document.Subfiles()[0].move_type, 2);
  }

  void ViewCodeAfterShortData() {
    W->Form1->Memo1->SetText("1");
    QCOMPARE(ViewCode(), ShortCode);
    QCOMPARE(W->Messages.Messages,
             std::vector<std::string>{"more data needed for this kind of move"});
  }

  // The axis is read at View mugen code time; Y is item 1.
  void ViewCodeAfterAFit() {
    W->Form1->Memo1->SetText("0\r\n8\r\n12\r\n14");
    QTest::mouseClick(W->Form1->RG2->Item(1), Qt::LeftButton);
    QCOMPARE(ViewCode(),
             std::string("[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\n"
                         "Y = 16\r\n\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\n"
                         "Y = 0.5\r\n"));
    W->Form3->Memo1->SetText("edited");
    QTest::mouseClick(W->Form1->RG2->Item(0), Qt::LeftButton);
    QTest::mouseClick(W->Form1->RG1->Item(2), Qt::LeftButton);
    QCOMPARE(ViewCode(), std::string("[State InitVel]\r\ntype = VelAdd \r\n"
                                     "trigger1 = !animelemtime(0)\r\nX = 4.66666650772095\r\n"));
  }

  // Run with a comma locale: the boxes and the grid show it, the code does not.
  void LocaleSeparatorStaysOutOfTheCode() {
    if (QLocale::system().decimalPoint() != QStringLiteral(",")) {
      QSKIP("needs a locale whose decimal separator is a comma");
    }
    W->Form1->Memo1->SetText("0\r\n8\r\n12\r\n14");
    const std::string code = ViewCode();
    QCOMPARE(W->Form1->EditFriction->Text(), std::string("0,5"));
    QCOMPARE(W->Form1->SG1->Cell(4, 1), std::string("0,5"));
    QVERIFY(code.find("X = 0.5\r\n") != std::string::npos);
  }
};

KESTRUM_TEST_MAIN(TCalculateTest)
#include "calculate_test.moc"
