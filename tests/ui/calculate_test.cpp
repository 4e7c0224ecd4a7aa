/*
 * Checks the step calculation through the window's own controls: positions typed into the memo and
 * a chosen move type go in, and the result boxes, the step grid and the generated code text are
 * read back. Helpers fill in the data and press the button, or open the code window and take its
 * text. The tests then compare whole strings, so number formatting and CRLF line ends count as
 * much as the values. Data too short for a fit must give a message and placeholder texts instead
 * of numbers.
 */
#include <QTest>

#include <string>
#include <vector>

#include "modal_watch.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

using Row = std::vector<std::string>;

// The grid as rows of five cells, header row first.
std::vector<Row> GridRows(const StringGrid& grid) {
  // Blank cells come back as empty strings, so every row has five entries and whole grids can be
  // compared at once. Cell() takes the column first, then the row.
  std::vector<Row> rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    Row cells;
    for (int column = 0; column < 5; ++column) cells.push_back(grid.Cell(column, row));
    rows.push_back(cells);
  }
  return rows;
}

const Row kHeaders = {"Pos", "Vel", "Accel", "Moment", "Mul"};
const std::string kNoResult = "more data needed";

// With no fit, each value is the placeholder and all three blocks appear, the Accel one included,
// although a frictioned fit writes only InitVel and Friction.
const std::string kShortCode =
    "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\n"
    "X = more data needed\r\n"
    "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\nX = more data needed\r\n"
    "\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\nX = more data needed\r\n";

}  // namespace

// init() builds a new window before each test function and each data row, so no text, choice or
// message carries over. The helpers dereference fixture_ and work only between init() and
// cleanup().
class CalculateTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  Memo& DataMemo() { return fixture_->Find<Memo>("data_memo"); }
  RadioGroup& Group(const char* name) { return fixture_->Find<RadioGroup>(name); }
  const StringGrid& Grid() { return fixture_->Find<StringGrid>("step_grid"); }
  std::string BoxText(const char* name) { return fixture_->Find<ReadOnlyEdit>(name).Text(); }
  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  // The move type is the item's index: 0 frictioned, 1 accelerated, 2 constant. Text and type must
  // both be set before the button is clicked, as the click starts the fit.
  void Calculate(const char* data, int move_type) {
    DataMemo().SetText(data);
    Click(Group("move_type_group").Item(move_type));
    Click(&fixture_->Find<QPushButton>("calculate_button"));
  }
  // A failing QCOMPARE returns only from this helper. The calling test is marked failed but runs
  // on, so later failures may be consequences of the first.
  void CheckResults(const std::string& velocity, const std::string& friction,
                    const std::string& accel) {
    QCOMPARE(BoxText("velocity_box"), velocity);
    QCOMPARE(BoxText("friction_box"), friction);
    QCOMPARE(BoxText("accel_box"), accel);
  }
  Memo& CodeMemo() { return FindChild<Memo>(fixture_->CodeWindow(), "memo"); }
  // Shows the code window and returns its text.
  std::string ViewCode() {
    // The callback runs while trigger() is showing the window, so the text must be taken there,
    // before the window closes. The watch has to exist before the action is triggered.
    std::string code;
    QString caption;
    ModalWatch watch([&](QWidget& window) {
      caption = window.windowTitle();
      code = CodeMemo().Text();
      window.close();
    });
    fixture_->Find<QAction>("view_code_action").trigger();
    // The caption stays empty if no window came up, and differs if another one did. Either way the
    // caller's comparison fails with a telling text instead of an empty string.
    if (caption != QStringLiteral("Mugen code")) return "(no code window)";
    return code;
  }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void StartsWithHeadersAndkNoResults() {
    CheckResults(kNoResult, kNoResult, kNoResult);
    const Row empty(5);
    // Before a fit the grid has five rows: the headers and four blank ones.
    QCOMPARE(GridRows(Grid()), (std::vector<Row>{kHeaders, empty, empty, empty, empty}));
  }

  void AcceleratedExample() {
    Calculate("0\r\n3\r\n8\r\n15", 1);
    QVERIFY(fixture_->Messages().empty());
    CheckResults("1", "1", "2");
    // Vel is the step to the next position (3 - 0 = 3, then 5 and 7) and Accel the change between
    // steps (2). Mul is the ratio of steps, 5 / 3 and 7 / 5, with the digits of a single-precision
    // value. The last rows run out of neighbours, so their cells are blank. The boxes fit this:
    // velocity 1 plus acceleration 2 gives the first step, 3.
    QCOMPARE(GridRows(Grid()), (std::vector<Row>{kHeaders,
                                                 {"0", "3", "2", "1", "1.66666662693024"},
                                                 {"3", "5", "2", "1", "1.39999997615814"},
                                                 {"8", "7", "", "1", ""},
                                                 {"15", "", "", "", ""}}));
  }

  // The boxes lose their numbers; the grid stays.
  void ShortDataKeepsTheGrid() {
    Calculate("0\r\n3\r\n8\r\n15", 1);
    const std::vector<Row> before = GridRows(Grid());
    Calculate("5", 1);
    QCOMPARE(fixture_->Messages(),
             std::vector<std::string>{"more data needed for this kind of move"});
    CheckResults(kNoResult, kNoResult, kNoResult);
    QCOMPARE(GridRows(Grid()), before);
  }

  void TwoPositionsNeedAConstantMove_data() {
    QTest::addColumn<int>("move_type");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("frictioned") << 0 << false;
    QTest::newRow("accelerated") << 1 << false;
    QTest::newRow("constant") << 2 << true;
  }
  void TwoPositionsNeedAConstantMove() {
    QFETCH(int, move_type);
    QFETCH(bool, fitted);
    // Two positions give a single step, 10 - 4 = 6. That settles a constant velocity but shows no
    // change of step, which the other two types need.
    Calculate("4\r\n10", move_type);
    QCOMPARE(fixture_->Messages().empty(), fitted);
    QCOMPARE(BoxText("velocity_box"), fitted ? std::string("6") : kNoResult);
  }

  void GridShrinksAndRegrows() {
    Calculate("0\r\n10\r\n19\r\n27\r\n34\r\n40\r\n45\r\n49\r\n52\r\n54", 0);
    // Ten positions and the header row.
    QCOMPARE(Grid().RowCount(), 11);
    Calculate("0\r\n8\r\n12", 0);
    // Three positions leave four rows, fewer than the grid starts with. Steps 8 and 4 give Mul
    // 0.5, and 8 / 0.5 = 16 is the Moment on both rows.
    QCOMPARE(GridRows(Grid()), (std::vector<Row>{kHeaders,
                                                 {"0", "8", "-4", "16", "0.5"},
                                                 {"8", "4", "", "16", ""},
                                                 {"12", "", "", "", ""}}));
    // A constant move leaves Moment blank, so a cell kept from the frictioned runs above would
    // show up in rows[1].
    Calculate("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 2);
    const std::vector<Row> rows = GridRows(Grid());
    QCOMPARE(rows.size(), 11u);
    QCOMPARE(rows[1], (Row{"0", "1", "0", "", "1"}));
    QCOMPARE(rows[9], (Row{"8", "1", "", "", ""}));
    QCOMPARE(rows[10], (Row{"9", "", "", "", ""}));
  }

  // The memo and the move type are stored even when the data are short.
  void ShortDataIsStillStored() {
    Calculate("7", 2);
    DataMemo().SetText("typed later");
    Group("move_type_group").SetItemIndex(0);
    // Deleting the only subfile brings back what the document holds, so the memo and group show
    // the values stored by Calculate and not the later ones.
    fixture_->Find<QAction>("delete_subfile_action").trigger();
    QCOMPARE(DataMemo().Text(), std::string("7"));
    QCOMPARE(Group("move_type_group").ItemIndex(), 2);
  }

  void ViewCodeAfterShortData() {
    DataMemo().SetText("1");
    // No Calculate click comes first: viewing the code runs the fit itself, which is also why the
    // message appears.
    QCOMPARE(ViewCode(), kShortCode);
    QCOMPARE(fixture_->Messages(),
             std::vector<std::string>{"more data needed for this kind of move"});
  }

  // The axis is read at View mugen code time; Y is item 1.
  void ViewCodeAfterAFit() {
    DataMemo().SetText("0\r\n8\r\n12\r\n14");
    Click(Group("axis_group").Item(1));
    // The steps 8, 4, 2 halve each time. The velocity is 16 because friction already acts on the
    // first step: 16 * 0.5 = 8.
    QCOMPARE(ViewCode(),
             std::string("[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\n"
                         "Y = 16\r\n\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\n"
                         "Y = 0.5\r\n"));
    // Text typed into the code window must not survive: the next view writes the code anew, here
    // for a constant move of (14 - 0) / 3 per step.
    CodeMemo().SetText("edited");
    Click(Group("axis_group").Item(0));
    Click(Group("move_type_group").Item(2));
    QCOMPARE(ViewCode(), std::string("[State InitVel]\r\ntype = VelAdd \r\n"
                                     "trigger1 = !animelemtime(0)\r\nX = 4.66666650772095\r\n"));
  }

  // Run with a comma locale: the boxes and the grid show it, the code does not.
  // With decimal positions, the locale's separator inside a number is a
  // decimal one, so a value copied from the grid reads back; a comma is
  // never one where the locale writes ".", and one that does not stand
  // between digits stays a comma.
  void DecimalsTakeTheLocalesSeparator() {
    const bool comma = QLocale::system().decimalPoint() == QStringLiteral(",");
    fixture_->Find<QAction>("decimal_positions_action").setChecked(true);
    Calculate("0\r\n2,5\r\n6.5\r\n10, 5\r\n16", 2);
    // Five lines give five positions in either locale. Where the separator is ".", "2,5" is read
    // as 2 and the rest of the line is dropped, not taken as a further position. "10, 5" gives 10
    // in both, because a space follows its comma.
    const std::vector<std::string> shown =
        comma ? std::vector<std::string>{"0", "2,5", "6,5", "10", "16"}
              : std::vector<std::string>{"0", "2", "6.5", "10", "16"};
    QCOMPARE(Grid().RowCount(), 6);
    for (std::size_t row = 0; row < shown.size(); ++row) {
      QCOMPARE(Grid().Cell(0, static_cast<int>(row) + 1), shown[row]);
    }
    // Reading the numbers must not rewrite what was typed.
    QCOMPARE(DataMemo().Text(), std::string("0\r\n2,5\r\n6.5\r\n10, 5\r\n16"));
  }

  void LocaleSeparatorStaysOutOfTheCode() {
    if (QLocale::system().decimalPoint() != QStringLiteral(",")) {
      QSKIP("needs a locale whose decimal separator is a comma");
    }
    DataMemo().SetText("0\r\n8\r\n12\r\n14");
    const std::string code = ViewCode();
    // The box and the Mul cell show 4 / 8 with the locale's comma, while the same value in the
    // code keeps its point.
    QCOMPARE(BoxText("friction_box"), std::string("0,5"));
    QCOMPARE(Grid().Cell(4, 1), std::string("0,5"));
    QVERIFY(code.find("X = 0.5\r\n") != std::string::npos);
  }
};

KESTRUM_TEST_MAIN(CalculateTest)
#include "calculate_test.moc"
