// The Options menu: each option's effect on the boxes, the grid and the code,
// and its keeping in the user's settings.
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "modal_watch.h"
#include "motion/fit_result.h"
#include "motion/replay.h"
#include "recorded_slide.h"
#include "scan/read_positions.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

using Column = std::vector<std::string>;

// Every file below the folder.
QStringList FilesIn(const QString& folder) {
  // Subfolders are searched because QSettings may put its file in a folder named after the
  // organization. A folder without files gives an empty list.
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

}  // namespace

// Each test starts with an empty settings folder and a new window, chooses options as the menu
// does, and compares the boxes, the grid and the generated code. Persistence is tested by
// replacing the window while the folder stays, so what the second window knows can only come from
// the settings file. Some tests also replay the values in the boxes with the motion functions, to
// judge the fit apart from the window.
class OptionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> settings_folder_;
  std::unique_ptr<WindowFixture> fixture_;

  QAction& Action(const char* name) { return fixture_->Find<QAction>(name); }
  std::string BoxText(const char* name) { return fixture_->Find<ReadOnlyEdit>(name).Text(); }
  std::vector<std::string> Boxes() {
    // The order is velocity, friction, acceleration. The replay functions below take velocity,
    // acceleration, friction, so the last two change places there.
    return {BoxText("velocity_box"), BoxText("friction_box"), BoxText("accel_box")};
  }
  Column GridColumn(int column) {
    const StringGrid& grid = fixture_->Find<StringGrid>("step_grid");
    Column cells;
    // Row 0 holds the headings. Blank cells are kept, so the result has one entry for each
    // position.
    for (int row = 1; row < grid.RowCount(); ++row) cells.push_back(grid.Cell(column, row));
    return cells;
  }
  void Calculate(const char* data, int move_type) {
    fixture_->Find<Memo>("data_memo").SetText(data);
    // The move type is clicked before Calculate, which fits the item selected at that time. 0 is
    // frictioned, 1 accelerated and 2 constant.
    fixture_->Find<RadioGroup>("move_type_group").Item(move_type)->click();
    Action("calculate_action").trigger();
  }
  std::string ViewCode() {
    std::string code;
    // The watch has to exist before the action is triggered, because trigger() does not return
    // until the modal code window closes. The lambda runs inside that call, copies the text and
    // closes the window. If no modal window appears, the result is empty.
    ModalWatch watch([&](QWidget& window) {
      code = FindChild<Memo>(fixture_->CodeWindow(), "memo").Text();
      window.close();
    });
    Action("view_code_action").trigger();
    return code;
  }
  // As the user chooses it from the menu.
  void Choose(const char* option) {
    QAction& action = Action(option);
    // trigger() toggles a checkable action, so a plain option has to be unchecked when this is
    // called. A failed QVERIFY leaves only this helper; the test is marked as failed but runs on.
    action.trigger();
    QVERIFY(action.isChecked());
  }
  void NewWindow() {
    // The old window is destroyed before the new one is built. A plain assignment would build the
    // new one first, and it would read the settings before the old window had finished with them.
    fixture_.reset();
    fixture_ = std::make_unique<WindowFixture>();
  }

 private slots:
  void init() {
    settings_folder_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder_->path());
    fixture_ = std::make_unique<WindowFixture>();
  }
  void cleanup() {
    fixture_.reset();
    settings_folder_.reset();
  }

  // Unchecked, and using the window writes no settings.
  void UntouchedOptionsWriteNothing() {
    for (const char* name :
         {"best_fit_action", "decimal_positions_action", "time_trigger_action"}) {
      QVERIFY(!Action(name).isChecked());
    }
    Calculate(kRecordedSlide, 0);
    ViewCode();
    Action("plot_action").trigger();
    // Replacing the window also covers anything written while a window closes or opens.
    NewWindow();
    QCOMPARE(FilesIn(settings_folder_->path()), QStringList());
  }

  void ChoicesLastIntoTheNextWindow_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("best fit") << QStringList{"best_fit_action"};
    QTest::newRow("decimals and trigger")
        << QStringList{"decimal_positions_action", "time_trigger_action"};
  }
  void ChoicesLastIntoTheNextWindow() {
    QFETCH(QStringList, chosen);
    for (const QString& name : chosen) Choose(name.toLatin1().constData());
    // Both options of the second row go into a single file.
    QCOMPARE(FilesIn(settings_folder_->path()).size(), 1);
    NewWindow();
    for (const char* name :
         {"best_fit_action", "decimal_positions_action", "time_trigger_action"}) {
      // All three options are compared, so one that was switched on without being chosen fails as
      // well.
      QCOMPARE(Action(name).isChecked(), chosen.contains(QLatin1String(name)));
    }
  }

  // Rounded at first; the choice is kept and the best fit fits to it: the
  // slide was written down truncated, and only so does every step come out.
  void PositionsRecordedChooseTheIntervals() {
    QVERIFY(Action("recorded_rounded_action").isChecked());
    Choose("best_fit_action");
    Calculate(kRecordedSlide, 0);
    const std::vector<std::string> rounded = Boxes();
    Choose("recorded_truncated_action");
    // The two recording options exclude each other: choosing one unchecks the other.
    QVERIFY(!Action("recorded_rounded_action").isChecked());
    Calculate(kRecordedSlide, 0);
    const std::vector<std::string> truncated = Boxes();
    QVERIFY(truncated != rounded);
    std::vector<double> positions =
        ReadPositions(kRecordedSlide, PositionReading::kWholePixels).values;
    // A frictioned move has no acceleration, hence the 0 in the middle.
    const std::vector<float> replay =
        ReplayPositions(positions, {std::stof(truncated[0]), 0, std::stof(truncated[1])});
    // Starts at 1, because position 0 is where the replay begins and no step leads to it.
    for (std::size_t k = 1; k < positions.size(); ++k) {
      // A truncated position p stands for the interval from p up to but not including p + 1: a
      // recorded 8 accepts a replay of 8.0 or 8.9, but not 7.9 or 9.0.
      QVERIFY2(replay[k] >= positions[k] && replay[k] < positions[k] + 1,
               qPrintable(QString::number(k)));
    }
    NewWindow();
    QVERIFY(Action("recorded_truncated_action").isChecked());
  }

  void UncheckingIsKeptToo() {
    Choose("best_fit_action");
    // Not through Choose, which would demand that the option ends up checked. The next window must
    // find it off although it was on for a while.
    Action("best_fit_action").trigger();
    NewWindow();
    QVERIFY(!Action("best_fit_action").isChecked());
  }

  // The boxes and the code carry the best values, which replay closer than
  // the classic ones; the grid keeps the classic series.
  void BestFitShowsTheBestValues() {
    Calculate(kRecordedSlide, 0);
    const std::vector<std::string> classic = Boxes();
    const Column classic_moments = GridColumn(3);
    QCOMPARE(classic, (std::vector<std::string>{"9.4251880645752", "0.895555555820465", "0"}));
    Choose("best_fit_action");
    // Calculate is not triggered after the option changes; View Code fits the data again itself,
    // so the boxes read next hold the best values.
    const std::string code = ViewCode();
    const std::vector<std::string> best = Boxes();
    QVERIFY(best != classic);
    QCOMPARE(best[2], std::string("0"));
    QCOMPARE(GridColumn(3), classic_moments);
    // The X values must be the very text of the boxes, digit for digit, with the velocity under
    // InitVel and the friction under Friction.
    QCOMPARE(code, "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nX = " +
                       best[0] + "\r\n\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\n" +
                       "X = " + best[1] + "\r\n");
    const std::vector<double> positions =
        ReadPositions(kRecordedSlide, PositionReading::kWholePixels).values;
    const float classic_deviation =
        ReplayDeviation(positions, {9.4251880645752f, 0, 0.895555555820465f});
    const float best_deviation =
        ReplayDeviation(positions, {std::stof(best[0]), 0, std::stof(best[1])});
    // The best fit must come out at less than a quarter of the classic deviation; being merely
    // smaller is not enough.
    QVERIFY2(best_deviation < classic_deviation / 4, std::to_string(best_deviation).c_str());
  }

  void DecimalPositionsKeepTheirFractions_data() {
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<Column>("pos");
    QTest::addColumn<Column>("vel");
    QTest::addColumn<Column>("accel");
    QTest::addColumn<std::vector<std::string>>("boxes");
    // Read as whole pixels, 2.5 and 10.5 become 2 and 10. Each column holds the differences of the
    // one before: 0, 2, 6, 10 give 2, 4, 4, and those give 2, 0. The last rows have no following
    // value and stay blank.
    QTest::newRow("whole") << false << Column{"0", "2", "6", "10"} << Column{"2", "4", "4", ""}
                           << Column{"2", "0", "", ""}
                           << std::vector<std::string>{"1.33333337306976", "1", "1"};
    // With the fractions the differences are 2.5, 3.5, 4.5 and then 1, 1, an exact acceleration of
    // 1; velocity 1.5 + 1 gives the first step of 2.5.
    QTest::newRow("decimal") << true << Column{"0", "2.5", "6", "10.5"}
                             << Column{"2.5", "3.5", "4.5", ""} << Column{"1", "1", "", ""}
                             << std::vector<std::string>{"1.5", "1", "1"};
  }
  void DecimalPositionsKeepTheirFractions() {
    QFETCH(bool, decimals);
    // Chosen before Calculate, since the text of the memo is read according to the option at that
    // time.
    if (decimals) Choose("decimal_positions_action");
    Calculate("0\r\n2.5\r\n6\r\n10.5", 1);
    QTEST(GridColumn(0), "pos");
    QTEST(GridColumn(1), "vel");
    QTEST(GridColumn(2), "accel");
    QTEST(Boxes(), "boxes");
  }

  // Only the InitVel trigger changes, with short data too.
  void TimeTriggerFiresOnce_data() {
    QTest::addColumn<QString>("data");
    QTest::newRow("fitted") << "0\r\n8\r\n12\r\n14";
    QTest::newRow("too few positions") << "1";
  }
  void TimeTriggerFiresOnce() {
    QFETCH(QString, data);
    fixture_->Find<Memo>("data_memo").SetText(data.toStdString());
    // The code for the default trigger is the model: one line in it is exchanged and everything
    // else must come out the same.
    std::string code = ViewCode();
    Choose("time_trigger_action");
    const std::string old_trigger = "trigger1 = !animelemtime(0)";
    // Only the first match is replaced, the one under InitVel. If the text were missing, find()
    // would return npos and replace() would throw, which fails the test.
    code.replace(code.find(old_trigger), old_trigger.size(), "trigger1 = Time = 0");
    QCOMPARE(ViewCode(), code);
  }
};

KESTRUM_TEST_MAIN(OptionsTest)
#include "options_test.moc"
