// Choose move type and the plot window, driven from the main window.
#include <QCategoryAxis>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "recorded_slide.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

// Tests compare the whole message list with this one text, so a second message box fails them as
// much as other wording does.
const std::string kShortMessage = "more data needed for this kind of move";

// The largest |replay - recorded| read off the chart.
double Deviation(const QXYSeries& recorded, const QXYSeries& replay) {
  double deviation = 0;
  // The loop runs over the recorded points and reads the replay at the same index, so the replay
  // needs at least as many points; the caller compares both counts first. Only y is compared. With
  // no recorded points the result is 0.
  for (int i = 0; i < recorded.count(); ++i) {
    deviation = std::max(deviation, std::abs(replay.at(i).y() - recorded.at(i).y()));
  }
  return deviation;
}

}  // namespace

// Every test drives a fresh main window through its named actions and widgets, then checks what a
// user would see: the move type, the boxes, the messages, and the title and series of the chart.
// Most tests put text into the memo, trigger one action and read the result back. The settings
// folder is declared before the window and so outlives it.
class MotionActionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> settings_folder_;
  std::unique_ptr<WindowFixture> fixture_;

  QAction& Action(const char* name) { return fixture_->Find<QAction>(name); }
  RadioGroup& MoveTypeGroup() { return fixture_->Find<RadioGroup>("move_type_group"); }
  void SetData(const char* data) { fixture_->Find<Memo>("data_memo").SetText(data); }
  std::string BoxText(const char* name) { return fixture_->Find<ReadOnlyEdit>(name).Text(); }
  QWidget& Plot() { return fixture_->Find<QWidget>("plot_window"); }
  QChart& Chart() { return *FindChild<QChartView>(Plot(), "plot_view").chart(); }
  QString Title() { return OneLineTitle(Chart().title()); }
  // Looked up at each call and not kept, so a check after another Calculate reads what the chart
  // holds by then, even if the series was replaced.
  const QXYSeries& Series(const char* name) { return FindChild<QXYSeries>(Chart(), name); }

 private slots:
  // Options are chosen in some tests: its setting stays in their own folder.
  void init() {
    settings_folder_ = std::make_unique<QTemporaryDir>();
    // The path applies to QSettings objects created later, so it is set before the window is
    // built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder_->path());
    fixture_ = std::make_unique<WindowFixture>();
    // Shortcuts are matched in the active window, which FunctionKeysRunTheItems relies on.
    QVERIFY(QTest::qWaitForWindowActive(&fixture_->Window()));
  }
  void cleanup() {
    // The window goes first: destroying the QTemporaryDir deletes the folder that the window's
    // settings live in.
    fixture_.reset();
    settings_folder_.reset();
  }

  void ChoosesTheClosestMoveType_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("best_fit");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<std::string>("velocity");
    // The steps 16, 8, 4, 2, 1 halve each time. The velocity is the one before friction first
    // acts, so 32 * 0.5 gives the first step of 16.
    const QString frictioned = "0\r\n16\r\n24\r\n28\r\n30\r\n31";
    // The steps 3, 5, 7, 9 grow by 2. The acceleration is added before the first step, so the
    // velocity is 1: 1 + 2 = 3.
    const QString accelerated = "0\r\n3\r\n8\r\n15\r\n24";
    const QString constant = "0\r\n3\r\n6\r\n9\r\n12";
    for (const bool best : {false, true}) {
      const char* method = best ? "best" : "classic";
      QTest::addRow("frictioned, %s", method) << frictioned << best << 0 << std::string("32");
      QTest::addRow("accelerated, %s", method) << accelerated << best << 1 << std::string("1");
      QTest::addRow("constant, %s", method) << constant << best << 2 << std::string("3");
    }
  }
  // Starting from another item each time; the choice goes into the subfile
  // as Calculate stores it.
  void ChoosesTheClosestMoveType() {
    QFETCH(QString, data);
    QFETCH(bool, best_fit);
    QFETCH(int, chosen);
    if (best_fit) Action("best_fit_action").trigger();
    SetData(data.toLatin1().constData());
    // Wraps round the three items: 0 starts from 1, 1 from 2 and 2 from 0. An action that did
    // nothing would leave the wrong item selected.
    MoveTypeGroup().Item((chosen + 1) % 3)->click();
    Action("choose_move_type_action").trigger();
    QCOMPARE(MoveTypeGroup().ItemIndex(), chosen);
    QTEST(BoxText("velocity_box"), "velocity");
    QVERIFY(fixture_->Messages().empty());
    // Going to a new subfile and back shows the choice as it was stored, not just as it was left
    // on the screen.
    Action("add_new_subfile_action").trigger();
    Action("previous_subfile_action").trigger();
    QCOMPARE(MoveTypeGroup().ItemIndex(), chosen);
  }

  void ChoosingWithTooFewPositionsKeepsTheSelection() {
    SetData("5");
    // Item 1 is not the one a new window starts with, so a reset to the first item would be
    // noticed.
    MoveTypeGroup().Item(1)->click();
    Action("choose_move_type_action").trigger();
    QCOMPARE(MoveTypeGroup().ItemIndex(), 1);
    QCOMPARE(fixture_->Messages(), std::vector<std::string>{kShortMessage});
    QCOMPARE(BoxText("velocity_box"), std::string("more data needed"));
  }

  // Markers for the recorded positions, the replay of the boxes' values, and
  // a caption whose deviation is the one the chart shows.
  void PlotShowsTheLastCalculate_data() {
    QTest::addColumn<bool>("best_fit");
    QTest::addColumn<QString>("caption");
    QTest::newRow("classic") << false
                             << "subfile 0: frictioned move, classic fit, deviation 10.6 px";
    QTest::newRow("best") << true << "subfile 0: frictioned move, best fit, deviation ";
  }
  void PlotShowsTheLastCalculate() {
    QFETCH(bool, best_fit);
    QFETCH(QString, caption);
    if (best_fit) Action("best_fit_action").trigger();
    SetData(kRecordedSlide);
    // Calculate is not triggered before this, so Plot itself has to fill the boxes read below.
    Action("plot_action").trigger();
    QVERIFY(Plot().isVisible());
    // A modal plot would block the main window, whose actions must go on working while the plot is
    // open.
    QVERIFY(!Plot().isModal());
    const QXYSeries& recorded = Series("recorded_series");
    const QXYSeries& replay = Series("replay_series");
    // Both counts are checked before at(16) and Deviation index into the series.
    QCOMPARE(recorded.count(), 17);
    QCOMPARE(replay.count(), 17);
    QCOMPARE(recorded.at(0), QPointF(0, 0));
    QCOMPARE(recorded.at(16), QPointF(16, 74));
    QCOMPARE(replay.at(0), QPointF(0, 0));
    const double velocity = std::stod(BoxText("velocity_box"));
    const double friction = std::stod(BoxText("friction_box"));
    // Friction acts before the first step, so the replay's first position is velocity * friction.
    // The tolerance covers the rounding in the boxes' text.
    QVERIFY(std::abs(replay.at(1).y() - velocity * friction) < 1e-4);
    QVERIFY2(Title().startsWith(caption), qPrintable(Title()));
    QVERIFY(Title().endsWith(QStringLiteral(" steps")));
    // Takes the text after "deviation " and then its first word: "deviation 10.6 px, ..." gives
    // 10.6.
    const double shown =
        Title().section(QStringLiteral("deviation "), 1).section(' ', 0, 0).toDouble();
    // The title has one decimal, so it may differ from the chart by half a tenth: 10.6 stands for
    // 10.55 to 10.65.
    QVERIFY(std::abs(shown - Deviation(recorded, replay)) < 0.05);
    QVERIFY(best_fit ? shown < 3 : shown > 10);
  }

  void PlotFollowsEveryCalculate() {
    SetData(kRecordedSlide);
    Action("plot_action").trigger();
    // The steps 3, 5, 7 fit velocity 1 and acceleration 2 exactly, so the replay ends on 15. Four
    // positions make the three steps named in the title.
    SetData("0\r\n3\r\n8\r\n15");
    MoveTypeGroup().Item(1)->click();
    Action("calculate_action").trigger();
    QCOMPARE(Series("recorded_series").count(), 4);
    QCOMPARE(Series("replay_series").at(3), QPointF(3, 15));
    QCOMPARE(
        Title(),
        QStringLiteral(
            "subfile 0: accelerated move, classic fit, deviation 0 px, reproduces 3 of 3 steps"));
    // Calculate reports short data in a message even with the plot open. The plot keeps the one
    // recorded point and drops the replay, so no curve of the earlier data is left.
    SetData("7");
    Action("calculate_action").trigger();
    QCOMPARE(fixture_->Messages(), std::vector<std::string>{kShortMessage});
    QCOMPARE(Title(), QStringLiteral("subfile 0: accelerated move needs 3 positions, has 1"));
    QCOMPARE(Series("recorded_series").count(), 1);
    QCOMPARE(Series("recorded_series").at(0), QPointF(0, 7));
    QCOMPARE(Series("replay_series").count(), 0);
  }

  // The plot says it; Calculate's own box is not shown over it. The boxes,
  // the grid and the code stay as Calculate leaves them.
  void PlotOfTooFewPositionsShowsThem() {
    SetData("0\r\n3\r\n8");
    Action("calculate_action").trigger();
    SetData("4\r\n9");
    Action("plot_action").trigger();
    QVERIFY(fixture_->Messages().empty());
    QCOMPARE(Title(), QStringLiteral("subfile 0: frictioned move needs 3 positions, has 2"));
    QCOMPARE(Series("recorded_series").count(), 2);
    QCOMPARE(Series("recorded_series").at(1), QPointF(1, 9));
    QCOMPARE(BoxText("velocity_box"), std::string("more data needed"));
    // One heading row and the three positions of the first Calculate; the two positions plotted
    // since do not resize the grid.
    QCOMPARE(fixture_->Find<StringGrid>("step_grid").RowCount(), 4);
  }

  void PlotKeepsTheFractions() {
    Action("decimal_positions_action").trigger();
    // Read as whole pixels, 2.5 would become 2. With fractions the steps 2.5, 3.5, 4.5 grow by
    // exactly 1, and the replay adds up to 10.5.
    SetData("0\r\n2.5\r\n6\r\n10.5");
    MoveTypeGroup().Item(1)->click();
    Action("plot_action").trigger();
    QCOMPARE(Series("recorded_series").at(1), QPointF(1, 2.5));
    QCOMPARE(Series("replay_series").at(3), QPointF(3, 10.5));
    QCOMPARE(
        Title(),
        QStringLiteral(
            "subfile 0: accelerated move, classic fit, deviation 0 px, reproduces 3 of 3 steps"));
  }

  // The axes, the title and the residual panel write numbers as the boxes do.
  void PlotWritesNumbersInTheLocale() {
    const QString separator = QLocale::system().decimalPoint();
    Action("decimal_positions_action").trigger();
    SetData("0.25\r\n0.5\r\n0.75\r\n1");
    MoveTypeGroup().Item(2)->click();
    Action("plot_action").trigger();
    const QStringList labels =
        FindChild<QCategoryAxis>(Chart(), "position_axis").categoriesLabels();
    // Without labels the loop below would pass without checking a thing.
    QVERIFY(!labels.isEmpty());
    for (const QString& label : labels) {
      QVERIFY2(!label.contains(separator == QStringLiteral(",") ? u'.' : u','), qPrintable(label));
    }
    // One label with the separator is enough, since a label for a whole number has none.
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [&separator](const QString& label) { return label.contains(separator); }));
    QCOMPARE(Title(),
             QStringLiteral(
                 "subfile 0: constant move, classic fit, deviation 0 px, reproduces 3 of 3 steps"));
  }

  // Closed, it is left alone; Plot shows it again with the memo's data.
  void PlotShowsTheMemoAgain() {
    SetData(kRecordedSlide);
    Action("plot_action").trigger();
    Plot().close();
    SetData("0\r\n8\r\n12\r\n14");
    Action("calculate_action").trigger();
    // Still the 17 points of the slide, although Calculate has just read four positions. The
    // closed window is hidden and not destroyed, so its chart can be read.
    QCOMPARE(Series("recorded_series").count(), 17);
    Action("plot_action").trigger();
    QVERIFY(Plot().isVisible());
    QCOMPARE(Series("recorded_series").count(), 4);
  }

  void FunctionKeysRunTheItems() {
    // Equal steps of 3 make a constant move, item 2, while a new window starts at item 0; the
    // change shows that F12 reached its action.
    SetData("0\r\n3\r\n6\r\n9");
    QTest::keyClick(&fixture_->Window(), Qt::Key_F12);
    QCOMPARE(MoveTypeGroup().ItemIndex(), 2);
    QTest::keyClick(&fixture_->Window(), Qt::Key_F11);
    QVERIFY(Plot().isVisible());
    QCOMPARE(Series("recorded_series").count(), 4);
  }
};

KESTRUM_TEST_MAIN(MotionActionsTest)
#include "motion_actions_test.moc"
