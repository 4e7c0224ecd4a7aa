/*
 * Drives the set of subfiles through the main window: adding, deleting and moving between them by
 * button, action or direct call. Controls are found by object name in a window fixture made anew
 * for each run, and CheckShown compares the number, the memo and the enabled commands in one go.
 * Typed text stays in the memo until Add New, Next or Previous stores it; Delete drops it instead,
 * and the tests rely on that difference.
 */
#include <QTest>

#include <string>
#include <vector>

#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

class SubfileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  Memo& DataMemo() { return fixture_->Find<Memo>("data_memo"); }
  RadioGroup& MoveTypeGroup() { return fixture_->Find<RadioGroup>("move_type_group"); }
  RadioGroup& AxisGroup() { return fixture_->Find<RadioGroup>("axis_group"); }
  QPushButton& Button(const char* name) { return fixture_->Find<QPushButton>(name); }
  QAction& Action(const char* name) { return fixture_->Find<QAction>(name); }
  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
  void Click(QPushButton& button) { Click(&button); }
  std::string SubfileNumber() { return fixture_->Find<ReadOnlyEdit>("subfile_number_box").Text(); }

  // What the window shows of the position in the set.
  void CheckShown(const char* number, const char* memo, bool next, bool previous) {
    // A failed check returns from this helper alone, so the calling test goes on; Qt Test still
    // counts it as failed.
    QCOMPARE(SubfileNumber(), std::string(number));
    QCOMPARE(DataMemo().Text(), std::string(memo));
    QCOMPARE(Button("next_button").isEnabled(), next);
    QCOMPARE(Action("next_subfile_action").isEnabled(), next);
    QCOMPARE(Button("previous_button").isEnabled(), previous);
    QCOMPARE(Action("previous_subfile_action").isEnabled(), previous);
    QVERIFY(Action("add_new_subfile_action").isEnabled());
    QVERIFY(Action("delete_subfile_action").isEnabled());
  }

  // Subfiles "s0", "s1", "s2", with "s2" shown.
  void MakeThree() {
    // Each Add New stores the memo in the subfile being left and shows a new last one. "s2" is
    // therefore only typed, not yet stored, when this returns.
    DataMemo().SetText("s0");
    Action("add_new_subfile_action").trigger();
    DataMemo().SetText("s1");
    Action("add_new_subfile_action").trigger();
    DataMemo().SetText("s2");
  }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void NewDocument() {
    CheckShown("0", "New File", false, false);
    QCOMPARE(MoveTypeGroup().ItemIndex(), 0);
    QCOMPARE(AxisGroup().ItemIndex(), 0);
    QCOMPARE(fixture_->Window().windowTitle(), ProgramTitle(" : New File"));
  }

  void AddNewStoresAndAppends() {
    DataMemo().SetText("first");
    Click(MoveTypeGroup().Item(2));
    Action("add_new_subfile_action").trigger();
    CheckShown("1", "New File", false, true);
    // The new subfile starts at type 0 although the one before it has type 2: the type belongs to
    // the subfile, and going back brings 2 up again.
    QCOMPARE(MoveTypeGroup().ItemIndex(), 0);
    Click(Button("previous_button"));
    CheckShown("0", "first", true, false);
    QCOMPARE(MoveTypeGroup().ItemIndex(), 2);
  }

  // Add New always appends, whichever subfile is shown.
  void AddNewFromTheFirstOfThree() {
    MakeThree();
    Click(Button("previous_button"));
    Click(Button("previous_button"));
    DataMemo().SetText("s0 edited");
    Action("add_new_subfile_action").trigger();
    // Subfiles 0 to 2 exist, so the new one gets number 3, not 1, although it was added from
    // subfile 0.
    CheckShown("3", "New File", false, true);
    for (int i = 0; i < 3; ++i) Action("previous_subfile_action").trigger();
    CheckShown("0", "s0 edited", true, false);
  }

  // "backs" counts the Previous steps from subfile 2 before the delete. The subfile that moves
  // into the freed place is shown, or the new last one if there is none: with 1 step subfile 1
  // goes and "s2" is shown as number 1; with 0 steps subfile 2 goes and "s1" is shown.
  void DeleteOneOfThree_data() {
    QTest::addColumn<int>("backs");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("previous");
    QTest::newRow("last") << 0 << "1"
                          << "s1" << false << true;
    QTest::newRow("middle") << 1 << "1"
                            << "s2" << false << true;
    QTest::newRow("first") << 2 << "0"
                           << "s1" << true << false;
  }
  void DeleteOneOfThree() {
    QFETCH(int, backs);
    QFETCH(QString, number);
    QFETCH(QString, memo);
    QFETCH(bool, next);
    QFETCH(bool, previous);
    MakeThree();
    for (int i = 0; i < backs; ++i) Action("previous_subfile_action").trigger();
    // Must turn up nowhere later: were it stored on Delete, it could overwrite a neighbour.
    DataMemo().SetText("typed, then dropped with the subfile");
    Action("delete_subfile_action").trigger();
    CheckShown(number.toLatin1(), memo.toLatin1(), next, previous);
    // Two are left: subfile 1 is the last.
    if (next) {
      Action("next_subfile_action").trigger();
      CheckShown("1", "s2", false, true);
    }
  }

  // The stored text comes back; a clicked move type was stored at once.
  void DeleteTheOnlySubfile() {
    // Deleting the only subfile leaves one in place, so the set is never empty here.
    DataMemo().SetText("typed");
    Click(MoveTypeGroup().Item(1));
    Action("delete_subfile_action").trigger();
    CheckShown("0", "New File", false, false);
    QCOMPARE(MoveTypeGroup().ItemIndex(), 1);
  }

  // The buttons are disabled there; the handlers still store and stay.
  void NextOnTheLastStoresAndStays() {
    Action("add_new_subfile_action").trigger();
    DataMemo().SetText("kept");
    // Called directly, because a disabled action ignores trigger().
    fixture_->Window().NextSubfile();
    CheckShown("1", "kept", false, true);
    Click(Button("previous_button"));
    DataMemo().SetText("first");
    fixture_->Window().PreviousSubfile();
    CheckShown("0", "first", true, false);
    Action("next_subfile_action").trigger();
    CheckShown("1", "kept", false, true);
  }

  void SwitchingKeepsAxisResultsAndGrid() {
    // The steps are 3, 5 and 7, so the acceleration is 2, the value looked for in accel_box below.
    DataMemo().SetText("0\r\n3\r\n8\r\n15");
    Click(MoveTypeGroup().Item(1));
    Click(AxisGroup().Item(1));
    Click(Button("calculate_button"));
    Action("add_new_subfile_action").trigger();
    Click(Button("previous_button"));
    Action("delete_subfile_action").trigger();
    QCOMPARE(AxisGroup().ItemIndex(), 1);
    QCOMPARE(fixture_->Find<ReadOnlyEdit>("accel_box").Text(), std::string("2"));
    // Row 0 is the header, so the fourth position, 15, stands in row 4.
    QCOMPARE(fixture_->Find<StringGrid>("step_grid").Cell(0, 4), std::string("15"));
  }
};

KESTRUM_TEST_MAIN(SubfileTest)
#include "subfile_test.moc"
