// The plot names the subfile it was drawn from and says when the shown
// subfile, its data or the options differ from what it shows.
#include <QChartView>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <string>

#include "recorded_slide.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

namespace {

// What a test does after the first plot.
enum class Step {
  kNothing,
  // Whether a step makes the plot out of date depends on the state it leaves behind, not on
  // whether something was touched: steps that go and come back, or that end in Calculate, leave it
  // current.
  kCalculate,
  kNext,
  kNextAndBack,
  kType,
  kTypeAndCalculate,
  kMoveType,
  kBestFit,
  kBestFitTwice,
  kDecimalPositions,
  kTrigger,
  kAddNew,
  kDelete,
  kOpen,
  kDrop,
  kNextAndCalculate,
};

// The number is fixed because each row that expects the hint still shows the plot of subfile 0.
const QString kHint =
    QStringLiteral("subfile 0 as last calculated: press Calculate (F9) to update");

}  // namespace

// Needed to pass a Step through a test data column and QFETCH. The macro specializes a Qt template
// and so has to stand outside any namespace.
Q_DECLARE_METATYPE(Step)

class PlotHintTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> settings_folder_;
  std::unique_ptr<WindowFixture> fixture_;

  void Trigger(const char* action) { fixture_->Find<QAction>(action).trigger(); }
  Memo& DataMemo() { return fixture_->Find<Memo>("data_memo"); }
  QWidget& Plot() { return fixture_->Find<QWidget>("plot_window"); }
  // Found through the plot window, so the window must exist, although it may be closed.
  QLabel& Hint() { return FindChild<QLabel>(Plot(), "plot_hint"); }
  QString ChartTitle() {
    return OneLineTitle(FindChild<QChartView>(Plot(), "plot_view").chart()->title());
  }

  // Two subfiles, the first with a slide, plotted from it.
  void PlotTheFirstOfTwo() {
    // Adding a subfile moves to it, so Previous is needed to return to subfile 0 before the slide
    // is entered. The second subfile gets no data here.
    Trigger("add_new_subfile_action");
    Trigger("previous_subfile_action");
    DataMemo().SetText(kRecordedSlide);
    Trigger("plot_action");
  }

  std::string Document() {
    const std::string path = fixture_->Path("other.adp");
    // A document with a single subfile, whose data differs from the slide, so opening or dropping
    // it changes what the main window shows.
    WriteFile(path, AdpDocument({{0, 0, "0\r\n8\r\n12\r\n14"}}));
    return path;
  }

  void Drop(const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // A scroll area such as the memo receives its drag events through the viewport, so they are
    // sent there and not to the memo itself.
    QWidget* target = DataMemo().viewport();
    // A drop is preceded by an enter event, in which the target accepts the data. Both events
    // point to the same QMimeData, which lives until the end of this function; sendEvent is
    // synchronous, so that is long enough.
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(target->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Runs whatever the drop left in the event queue before the test looks at the window.
    QCoreApplication::processEvents();
  }

  void Do(Step step) {
    switch (step) {
      case Step::kNothing:
        break;
      case Step::kCalculate:
        Trigger("calculate_action");
        break;
      case Step::kNext:
        Trigger("next_subfile_action");
        break;
      case Step::kNextAndBack:
        Trigger("next_subfile_action");
        Trigger("previous_subfile_action");
        break;
      case Step::kType:
        // Types as a user would, with key events at the end of the text, and so adds 75 on a line
        // of its own. Replacing the text with SetText would not exercise this path.
        DataMemo().moveCursor(QTextCursor::End);
        QTest::keyClick(&DataMemo(), Qt::Key_Return);
        QTest::keyClicks(&DataMemo(), QStringLiteral("75"));
        break;
      case Step::kTypeAndCalculate:
        Do(Step::kType);
        Trigger("calculate_action");
        break;
      case Step::kMoveType:
        // A real mouse click on the second item, the accelerated move; the plot was drawn for a
        // frictioned one.
        QTest::mouseClick(fixture_->Find<RadioGroup>("move_type_group").Item(1), Qt::LeftButton);
        break;
      case Step::kBestFit:
        Trigger("best_fit_action");
        break;
      case Step::kBestFitTwice:
        // The second trigger undoes the first, which returns the options to those the plot was
        // drawn with.
        Trigger("best_fit_action");
        Trigger("best_fit_action");
        break;
      case Step::kDecimalPositions:
        Trigger("decimal_positions_action");
        break;
      case Step::kTrigger:
        Trigger("time_trigger_action");
        break;
      case Step::kAddNew:
        Trigger("add_new_subfile_action");
        break;
      case Step::kDelete:
        Trigger("delete_subfile_action");
        break;
      case Step::kOpen:
        // The answer is queued first, because the file dialog is asked for its path while the
        // action runs.
        fixture_->Dialogs().answers.emplace_back(Document());
        Trigger("open_action");
        break;
      case Step::kDrop:
        Drop(Document());
        break;
      case Step::kNextAndCalculate:
        Trigger("next_subfile_action");
        // The second subfile has no data of its own yet. Equal steps of 3 are a frictioned move
        // with friction 1, so the plot's title can promise a deviation of 0.
        DataMemo().SetText("0\r\n3\r\n6\r\n9");
        Trigger("calculate_action");
        break;
    }
  }

 private slots:
  // Options are chosen: their setting stays in a folder of the test's own.
  void init() {
    settings_folder_ = std::make_unique<QTemporaryDir>();
    // Set before the window is built, since existing QSettings objects keep their path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder_->path());
    fixture_ = std::make_unique<WindowFixture>();
  }
  void cleanup() {
    // The window is destroyed while its settings folder still exists.
    fixture_.reset();
    settings_folder_.reset();
  }

  void SaysWhenItIsOutOfDate_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<QString>("title");
    // Expected wherever the plot must not be redrawn. Titles are compared as prefixes, so the
    // count of reproduced steps that follows is left open.
    const QString first =
        QStringLiteral("subfile 0: frictioned move, classic fit, deviation 10.6 px");
    QTest::newRow("nothing done") << Step::kNothing << false << first;
    QTest::newRow("Calculate again") << Step::kCalculate << false << first;
    QTest::newRow("Next") << Step::kNext << true << first;
    QTest::newRow("Next, then back") << Step::kNextAndBack << false << first;
    QTest::newRow("data typed") << Step::kType << true << first;
    // The added position changes the fit, so just the subfile is fixed here and not the deviation.
    QTest::newRow("data typed, then Calculate")
        << Step::kTypeAndCalculate << false << "subfile 0: ";
    QTest::newRow("move type chosen") << Step::kMoveType << true << first;
    QTest::newRow("Best fit ticked") << Step::kBestFit << true << first;
    QTest::newRow("Best fit ticked and unticked") << Step::kBestFitTwice << false << first;
    QTest::newRow("Decimal positions ticked") << Step::kDecimalPositions << true << first;
    QTest::newRow("the trigger, which the plot does not show") << Step::kTrigger << false << first;
    // For this and the next three rows another subfile or document is shown in the main window,
    // while the plot keeps the chart and name of the old one.
    QTest::newRow("Add New") << Step::kAddNew << true << first;
    QTest::newRow("Delete") << Step::kDelete << true << first;
    QTest::newRow("Open") << Step::kOpen << true << first;
    QTest::newRow("a document dropped") << Step::kDrop << true << first;
    QTest::newRow("Next, then Calculate")
        << Step::kNextAndCalculate << false
        << "subfile 1: frictioned move, classic fit, deviation 0 px";
  }
  void SaysWhenItIsOutOfDate() {
    QFETCH(Step, step);
    QFETCH(bool, stale);
    QFETCH(QString, title);
    PlotTheFirstOfTwo();
    // The hint must be hidden right after plotting; otherwise a row that expects it could pass
    // without the step having any effect.
    QVERIFY(!Hint().isVisible());
    Do(step);
    QVERIFY2(ChartTitle().startsWith(title), qPrintable(ChartTitle()));
    QCOMPARE(Hint().isVisible(), stale);
    // The part before the first colon, such as "subfile 0". The window title is built from it, so
    // both titles must name the same subfile: "Plot: subfile 0 (as last calculated)" when out of
    // date.
    const QString drawn_from = ChartTitle().section(u':', 0, 0);
    if (stale) QCOMPARE(Hint().text(), kHint);
    QCOMPARE(Plot().windowTitle(),
             QStringLiteral("Plot: ") + drawn_from +
                 (stale ? QStringLiteral(" (as last calculated)") : QString()));
    // None of the steps may raise a message box, not even those that move to a subfile without
    // data.
    QVERIFY(fixture_->Messages().empty());
  }

  // Closed, the plot is not kept up; shown again, it shows the memo.
  void ShownAgainItIsCurrent() {
    PlotTheFirstOfTwo();
    Plot().close();
    Trigger("next_subfile_action");
    // Plot draws the subfile shown now, so the title changes to subfile 1 and the hint stays
    // hidden, although the chart was last drawn from subfile 0.
    Trigger("plot_action");
    QVERIFY(!Hint().isVisible());
    QVERIFY2(ChartTitle().startsWith(QStringLiteral("subfile 1: ")), qPrintable(ChartTitle()));
  }
};

KESTRUM_TEST_MAIN(PlotHintTest)
#include "plot_hint_test.moc"
