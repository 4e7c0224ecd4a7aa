// The plot window over a motion handed to it: chart objects, axes and the
// saved pictures.
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <limits>
#include <string>
#include <vector>

#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"
#include "ui/plot/plot_window.h"

using namespace kestrum;

namespace {

const FitPlot kSlide = LaidOutPlot("frictioned move, classic fit, deviation 0.5",
                                  {0, 10, 19, 27, 34, 40}, {0, 10.5, 19.5, 27.25, 34, 39.5});

struct SvgContent {
  bool parsed = false;
  int circles = 0;
  QStringList texts;
};

SvgContent ReadSvg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader reader(&file);
  SvgContent content;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QStringLiteral("circle")) ++content.circles;
    if (reader.name() == QStringLiteral("text")) {
      content.texts << reader.readElementText().trimmed();
    }
  }
  content.parsed = !reader.hasError();
  return content;
}

}  // namespace

class PlotWindowTest : public QObject {
  Q_OBJECT

  QWidget owner_;
  RecordedMessages messages_;
  ScriptedFileDialogs dialogs_;
  std::unique_ptr<PlotWindow> plot_;
  std::unique_ptr<QTemporaryDir> folder_;

  QChart& Chart() { return *FindChild<QChartView>(*plot_, "plot_view").chart(); }
  template <class Part>
  Part& ChartPart(const char* name) {
    return FindChild<Part>(Chart(), name);
  }
  QPushButton& SaveButton() { return FindChild<QPushButton>(*plot_, "save_image_button"); }
  QString SaveAs(const char* name) {
    const QString path = folder_->filePath(QLatin1String(name));
    dialogs_.answers.emplace_back(QFile::encodeName(path).toStdString());
    QTest::mouseClick(&SaveButton(), Qt::LeftButton);
    return path;
  }

 private slots:
  void init() {
    messages_ = {};
    dialogs_ = {};
    folder_ = std::make_unique<QTemporaryDir>();
    plot_ = std::make_unique<PlotWindow>(messages_, dialogs_, owner_);
    plot_->show();
  }
  void cleanup() {
    plot_.reset();
    folder_.reset();
  }

  void IsAWindowOfItsOwn() {
    QCOMPARE(plot_->windowTitle(), QStringLiteral("Plot"));
    QVERIFY(plot_->isWindow());
    QVERIFY(!plot_->isModal());
    QVERIFY(plot_->minimumSize() != plot_->maximumSize());
  }

  void ShowsTheMotionAgainstTheStep() {
    plot_->ShowMotion(kSlide);
    QCOMPARE(Chart().title(), QStringLiteral("frictioned move, classic fit, deviation 0.5"));
    const auto& recorded = ChartPart<QScatterSeries>("recorded_series");
    const auto& replay = ChartPart<QLineSeries>("replay_series");
    QCOMPARE(recorded.name(), QStringLiteral("recorded"));
    QCOMPARE(replay.name(), QStringLiteral("replay"));
    QCOMPARE(recorded.count(), 6);
    QCOMPARE(replay.count(), 6);
    QCOMPARE(recorded.at(5), QPointF(5, 40));
    QCOMPARE(replay.at(1), QPointF(1, 10.5));
    QVERIFY(Chart().legend()->isVisible());
    const auto& steps = ChartPart<QValueAxis>("step_axis");
    const auto& positions = ChartPart<QValueAxis>("position_axis");
    QCOMPARE(steps.titleText(), QStringLiteral("step"));
    QCOMPARE(positions.titleText(), QStringLiteral("position"));
    QVERIFY(steps.min() <= 0 && steps.max() >= 5);
    QVERIFY(positions.min() <= 0 && positions.max() >= 40);
    QVERIFY(SaveButton().isEnabled());
  }

  // A replay that overflows has no points past the float range, and one that
  // runs away does not squeeze the recording into a line.
  void RunawayReplayKeepsTheRecordingInView() {
    const float inf = std::numeric_limits<float>::infinity();
    plot_->ShowMotion(LaidOutPlot("frictioned move, classic fit, deviation INF", {0, 0, 5, 10},
                                  {0, 1e30f, inf, inf}));
    QCOMPARE(ChartPart<QLineSeries>("replay_series").count(), 2);
    QVERIFY(ChartPart<QValueAxis>("position_axis").max() <= 100);
  }

  void NoResultHasNoCurve() {
    plot_->ShowMotion(kSlide);
    plot_->ShowNoResult();
    QCOMPARE(Chart().title(), QStringLiteral("more data needed"));
    QCOMPARE(ChartPart<QScatterSeries>("recorded_series").count(), 0);
    QCOMPARE(ChartPart<QLineSeries>("replay_series").count(), 0);
    QVERIFY(!SaveButton().isEnabled());
  }

  void SavesAPngThatLoads() {
    plot_->ShowMotion(kSlide);
    const QImage image(SaveAs("plot.png"));
    QCOMPARE(dialogs_.save_image_count, 1);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), FindChild<QChartView>(*plot_, "plot_view").size());
    QVERIFY(messages_.messages.empty());
  }

  // Vector drawing: a circle for each recorded position and one in the legend,
  // texts as texts.
  void SavesAnSvgThatParses() {
    plot_->ShowMotion(kSlide);
    const QString path = SaveAs("plot.SVG");
    QVERIFY(QSvgRenderer(path).isValid());
    const SvgContent svg = ReadSvg(path);
    QVERIFY(svg.parsed);
    QCOMPARE(svg.circles, 7);
    for (const char* text : {"frictioned move, classic fit, deviation 0.5", "step", "position",
                             "40", "recorded", "replay"}) {
      QVERIFY2(svg.texts.contains(QLatin1String(text)), text);
    }
    QVERIFY(messages_.messages.empty());
  }

  void CancelledSaveWritesNothing() {
    plot_->ShowMotion(kSlide);
    QTest::mouseClick(&SaveButton(), Qt::LeftButton);
    QCOMPARE(dialogs_.save_image_count, 1);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files).size(), 0);
  }

  void UnwritableFileIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "missing/plot.png";
    QTest::newRow("svg") << "missing/plot.svg";
  }
  void UnwritableFileIsReported() {
    QFETCH(QString, name);
    plot_->ShowMotion(kSlide);
    SaveAs(name.toLatin1().constData());
    QCOMPARE(messages_.messages, std::vector<std::string>{"Can't save to file"});
  }
};

KESTRUM_TEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"
#include "support/recorded_messages.h"
#include "support/scripted_file_dialogs.h"
