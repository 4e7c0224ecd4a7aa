// The plot window of the plot library, over plots handed to it: its charts,
// axes and panels, and the pictures it writes.
#include <QCategoryAxis>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"
#include "ui/plot_library.h"

using namespace kestrum;

namespace {

// Loads the built plot library, hands plots to the window it makes, and checks the widgets and
// files that result. Each test gets a fresh window from init(), gives it a FitPlot through
// ShowPlot(), then finds charts, series and axes by object name. The plots built here have known
// outcomes. In kSlide every replayed position rounds to the recorded one (10.4 to 10, 27.25 to 27,
// 39.6 to 40), so no step counts as wrong. Layout follows later in the event loop, so tests that
// resize or measure must process events or retry.
const FitPlot kSlide = LaidOutPlot("frictioned move, classic fit, deviation 0.4 px",
                                   {0, 10, 19, 27, 34, 40}, {0, 10.4f, 19.4f, 27.25f, 34, 39.6f});

// A steady motion whose replay is 4 px off at step 30 of 60.
FitPlot Outlier() {
  std::vector<double> recorded;
  std::vector<float> replay;
  for (int k = 0; k <= 60; ++k) {
    recorded.push_back(3.0 * k);
    // Only step 30 differs: 94 against a recorded 90, a residual of 4. The other 60 residuals are
    // exactly 0.
    replay.push_back(static_cast<float>(3 * k + (k == 30 ? 4 : 0)));
  }
  return LaidOutPlot("constant move, classic fit, deviation 4 px", recorded, replay, ',');
}

// 1250 steps, 2 px apart, whose replay equals the recording: the values stay below 2500, which a
// float holds exactly. Used where the number of steps matters and nothing should be ringed.
FitPlot LongRecording() {
  std::vector<double> recorded;
  std::vector<float> replay;
  for (int k = 0; k < 1250; ++k) {
    recorded.push_back(k * 2.0);
    replay.push_back(static_cast<float>(k * 2));
  }
  return LaidOutPlot("long", recorded, replay);
}

// Gives the model's labels the type that categoriesLabels() returns, so that one comparison covers
// their number, order and text.
QStringList Labels(const std::vector<std::string>& labels) {
  QStringList list;
  for (const std::string& label : labels) list << QString::fromStdString(label);
  return list;
}

// The columns of an image that hold dark pixels in the given rows.
std::pair<int, int> DarkColumns(const QImage& image, int top, int bottom) {
  // The range starts inverted, so the first dark pixel sets both ends. With no dark pixel the
  // result is {width, -1}.
  int left = image.width();
  int right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // qGray() runs from 0 for black to 255 for white, so the bound of 96 takes in dark strokes
      // and leaves out their pale, smoothed edges.
      if (qGray(image.pixel(x, y)) < 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

}  // namespace

// Qt Test runs all the tests on one object, so whatever a test changes in these members must be
// set again in init().
class PlotWindowTest : public QObject {
  Q_OBJECT

  QWidget owner_;
  // Usable from init() to cleanup(), which deletes the widget behind it without setting this back
  // to null.
  PlotWindow* plot_ = nullptr;
  int save_requests_ = 0;
  // Held by pointer so that each test can have a new, empty folder; destroying it removes the
  // folder and the pictures in it.
  std::unique_ptr<QTemporaryDir> folder_;

  QWidget& Window() { return plot_->Window(); }
  // The motion panel unless told otherwise; the residual panel has a chart of its own, under
  // "residual_view".
  QChart& Chart(const char* view = "plot_view") {
    return *FindChild<QChartView>(Window(), view).chart();
  }
  // Searches one chart only, so a series or axis of the residual panel is found only when that
  // view is named.
  template <class Part>
  Part& ChartPart(const char* name, const char* view = "plot_view") {
    return FindChild<Part>(Chart(view), name);
  }
  QPushButton& SaveButton() { return FindChild<QPushButton>(Window(), "save_image_button"); }
  QString Path(const char* name) { return folder_->filePath(QLatin1String(name)); }

 private slots:
  void init() {
    // This local ends with init() while the window lives on, so the library's code has to stay
    // loaded without it.
    const PlotLibrary library = LoadPlotLibrary(KESTRUM_BUILT_PLOT_LIBRARY);
    QVERIFY2(library.new_window != nullptr, library.error.c_str());
    save_requests_ = 0;
    plot_ = library.new_window(owner_, [this] { ++save_requests_; });
    folder_ = std::make_unique<QTemporaryDir>();
    Window().show();
    // Children of a hidden window report isVisible() as false, and the tests ask for that often,
    // so the window must be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
  }
  void cleanup() {
    // Deleted here rather than left to owner_, which outlives every test. A deleted child leaves
    // its parent's list, so owner_ does not delete it again.
    delete &Window();
    folder_.reset();
  }

  void IsAWindowOfItsOwn() {
    QCOMPARE(Window().windowTitle(), QStringLiteral("Plot"));
    // A widget with a parent is normally drawn inside it; isWindow() shows that this one has a
    // parent and is still a top-level window.
    QVERIFY(Window().isWindow());
    QVERIFY(!Window().isModal());
    QVERIFY(Window().minimumSize() != Window().maximumSize());
    QCOMPARE(Window().parentWidget(), &owner_);
  }

  // A title too wide for the chart goes on two lines, broken after a comma,
  // and back on one when the window is wide enough.
  void BreaksATitleTooWideForTheChart() {
    FitPlot plot = kSlide;
    plot.title =
        "subfile 12: frictioned move, best fit, deviation 0.38 px, reproduces 17 of 17 steps";
    plot_->ShowPlot(plot);
    const QString whole = QString::fromLatin1(plot.title.c_str());
    Window().resize(420, 480);
    // The title is broken again only after the resize has been handled, hence the retrying
    // comparison. One ",<br>" means exactly two lines.
    QTRY_COMPARE(Chart().title().count(QLatin1String(",<br>")), 1);
    QCOMPARE(OneLineTitle(Chart().title()), whole);
    Window().resize(1200, 480);
    QTRY_COMPARE(Chart().title(), whole);
  }

  // The replay's line is drawn over the markers, the rings over both; the
  // axes carry the model's labels.
  void ShowsTheMotionAgainstTheStep() {
    plot_->ShowPlot(kSlide);
    QCOMPARE(OneLineTitle(Chart().title()),
             QStringLiteral("frictioned move, classic fit, deviation 0.4 px"));
    const auto& recorded = ChartPart<QScatterSeries>("recorded_series");
    const auto& replay = ChartPart<QLineSeries>("replay_series");
    QCOMPARE(recorded.count(), 6);
    QCOMPARE(replay.count(), 6);
    QCOMPARE(recorded.at(5), QPointF(5, 40));
    // The f matters: replay positions are floats, and 10.4f widened to double is about 10.3999996,
    // which does not compare equal to 10.4.
    QCOMPARE(replay.at(1), QPointF(1, 10.4f));
    // The chart lists its series in the order they were added and draws later ones on top, so a
    // higher index means nearer the viewer.
    const QList<QAbstractSeries*> order = Chart().series();
    QVERIFY(order.indexOf(&ChartPart<QLineSeries>("replay_series")) >
            order.indexOf(&ChartPart<QScatterSeries>("recorded_series")));
    QVERIFY(order.indexOf(&ChartPart<QScatterSeries>("wrong_series")) >
            order.indexOf(&ChartPart<QLineSeries>("replay_series")));
    auto& steps = ChartPart<QCategoryAxis>("step_axis");
    auto& positions = ChartPart<QCategoryAxis>("position_axis");
    QCOMPARE(steps.titleText(), QStringLiteral("step"));
    QCOMPARE(positions.titleText(), QStringLiteral("position"));
    QCOMPARE(steps.categoriesLabels(), Labels(kSlide.steps.labels));
    QCOMPARE(positions.categoriesLabels(), Labels(kSlide.positions.labels));
    // The axes must reach past the outermost points, steps 0 and 5 and positions 0 and 40, so that
    // markers there are not cut at the edge.
    QVERIFY(steps.min() < 0 && steps.max() > 5);
    QVERIFY(positions.min() < 0 && positions.max() > 40);
    QVERIFY(SaveButton().isEnabled());
    QVERIFY(FindChild<QChartView>(Window(), "residual_view").isVisible());
  }

  // Every step off by the rounding rule is ringed, in both panels; the legend
  // names what is drawn.
  void MarksTheStepsItDoesNotReproduce() {
    const FitPlot plot = Outlier();
    plot_->ShowPlot(plot);
    const auto& wrong = ChartPart<QScatterSeries>("wrong_series");
    QCOMPARE(wrong.count(), 1);
    // The ring lies on the recorded position, 90, not on the replayed 94. The residual below is
    // replay minus recorded, hence +4.
    QCOMPARE(wrong.at(0), QPointF(30, 90));
    const auto& residuals = ChartPart<QLineSeries>("residual_series", "residual_view");
    QCOMPARE(residuals.count(), 61);
    QCOMPARE(residuals.at(29), QPointF(29, 0));
    QCOMPARE(residuals.at(30), QPointF(30, 4));
    const auto& wrong_residuals =
        ChartPart<QScatterSeries>("wrong_residual_series", "residual_view");
    QCOMPARE(wrong_residuals.count(), 1);
    QCOMPARE(ChartPart<QCategoryAxis>("residual_axis", "residual_view").categoriesLabels(),
             Labels(plot.residuals.labels));
    QVERIFY(
        Chart().legend()->markers(&ChartPart<QScatterSeries>("wrong_series")).front()->isVisible());
    // A second plot in the same window must drop what the first one marked; the series itself
    // stays in the chart, only its legend entry is hidden.
    plot_->ShowPlot(kSlide);
    QVERIFY(!Chart()
                 .legend()
                 ->markers(&ChartPart<QScatterSeries>("wrong_series"))
                 .front()
                 ->isVisible());
  }

  // Markers take the room a step has, within limits, and a ring stands clear
  // of its marker.
  void MarkersScaleWithTheSteps() {
    plot_->ShowPlot(kSlide);
    QCoreApplication::processEvents();
    const double few = ChartPart<QScatterSeries>("recorded_series").markerSize();
    plot_->ShowPlot(Outlier());
    QCoreApplication::processEvents();
    const double more = ChartPart<QScatterSeries>("recorded_series").markerSize();
    plot_->ShowPlot(LongRecording());
    QCoreApplication::processEvents();
    const double many = ChartPart<QScatterSeries>("recorded_series").markerSize();
    // The plots have 6, 61 and 1250 steps, so the sizes must fall strictly; the next check holds
    // them between 3 and 8.
    QVERIFY2(few > more && more > many,
             qPrintable(QStringLiteral("%1 %2 %3").arg(few).arg(more).arg(many)));
    QVERIFY(few <= 8 && many >= 3);
    QVERIFY(ChartPart<QScatterSeries>("wrong_series").markerSize() > many);
  }

  // A step stands at one x in both panels.
  void PanelsShareTheirPlotArea() {
    plot_->ShowPlot(Outlier());
    Window().resize(700, 520);
    QCoreApplication::processEvents();
    // The position labels reach much larger numbers than the residual labels, so left to
    // themselves the two charts could reserve different widths for them.
    const QRectF motion = Chart().plotArea();
    const QRectF residual = Chart("residual_view").plotArea();
    QCOMPARE(motion.left(), residual.left());
    QCOMPARE(motion.right(), residual.right());
    QVERIFY(residual.height() < motion.height());
  }

  // A replay that overflows has no points past the float range, and one that
  // runs away does not squeeze the recording into a line.
  void RunawayReplayKeepsTheRecordingInView() {
    const float inf = std::numeric_limits<float>::infinity();
    plot_->ShowPlot(LaidOutPlot("frictioned move, classic fit, deviation INF", {0, 0, 5, 10},
                                {0, 1e30f, inf, inf}));
    // 1e30 is large but finite and stays a point; the two infinities are dropped, which leaves 2
    // of 4.
    QCOMPARE(ChartPart<QLineSeries>("replay_series").count(), 2);
    // The recording ends at 10, so a limit of 100 shows that the point at 1e30 did not set the
    // scale.
    QVERIFY(ChartPart<QCategoryAxis>("position_axis").max() <= 100);
    QVERIFY(ChartPart<QCategoryAxis>("residual_axis", "residual_view").max() <= 100);
  }

  // Too few positions for a fit: the markers alone, no residual panel.
  void PositionsWithoutAFit() {
    plot_->ShowPlot(LaidOutPlot("frictioned move needs 3 positions, has 2", {4, 9}, {}));
    QCOMPARE(ChartPart<QScatterSeries>("recorded_series").count(), 2);
    QCOMPARE(ChartPart<QLineSeries>("replay_series").count(), 0);
    QVERIFY(ChartPart<QCategoryAxis>("position_axis").isVisible());
    QVERIFY(
        !Chart().legend()->markers(&ChartPart<QLineSeries>("replay_series")).front()->isVisible());
    QVERIFY(!FindChild<QChartView>(Window(), "residual_view").isVisible());
    QVERIFY(SaveButton().isEnabled());
  }

  void NothingToShow() {
    // A full plot goes first, so that the title-only plot has points, axes and a legend to clear
    // away.
    plot_->ShowPlot(kSlide);
    plot_->ShowPlot(TitleOnlyPlot("more data needed"));
    QCOMPARE(OneLineTitle(Chart().title()), QStringLiteral("more data needed"));
    QCOMPARE(ChartPart<QScatterSeries>("recorded_series").count(), 0);
    QVERIFY(!ChartPart<QCategoryAxis>("step_axis").isVisible());
    QVERIFY(!Chart().legend()->isVisible());
    QVERIFY(!SaveButton().isEnabled());
  }

  void HintAboveThePlot() {
    auto& hint = FindChild<QLabel>(Window(), "plot_hint");
    QVERIFY(!hint.isVisible());
    plot_->ShowHint(QStringLiteral("subfile 3 as last calculated: press Calculate (F9) to update"));
    QVERIFY(hint.isVisible());
    QCOMPARE(hint.text(),
             QStringLiteral("subfile 3 as last calculated: press Calculate (F9) to update"));
    // An empty text hides the label, so a plot that is up to date leaves no hint behind.
    plot_->ShowHint({});
    QVERIFY(!hint.isVisible());
  }

  void EscCloses() {
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    // The key goes to the chart view and not to the window itself, so Esc must work from inside
    // the window too. Closing may only hide the window, since cleanup() still deletes it.
    QTest::keyClick(&FindChild<QChartView>(Window(), "plot_view"), Qt::Key_Escape);
    QVERIFY(!Window().isVisible());
  }

  void SaveImageAsksItsOwner() {
    // The button is disabled when there is nothing to show, and a click on a disabled button does
    // nothing.
    plot_->ShowPlot(kSlide);
    QTest::mouseClick(&SaveButton(), Qt::LeftButton);
    QCOMPARE(save_requests_, 1);
  }

  // Both panels, as the window shows them.
  void WritesPngAndJpeg() {
    plot_->ShowPlot(kSlide);
    const QSize picture = FindChild<QWidget>(Window(), "plot_picture").size();
    QVERIFY(plot_->WriteImage(Path("plot.png"), ImageFormat::kPng));
    QCOMPARE(QImage(Path("plot.png")).size(), picture);
    QVERIFY(plot_->WriteImage(Path("plot.jpg"), ImageFormat::kJpeg));
    QFile jpeg(Path("plot.jpg"));
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    // JPEG data begins with these three bytes, so this tells the format from the content and not
    // from the file's suffix.
    QCOMPARE(jpeg.read(3), QByteArray("\xFF\xD8\xFF"));
    // A folder that does not exist makes WriteImage() return false, for pixel pictures and for SVG
    // alike; it is not created.
    QVERIFY(!plot_->WriteImage(Path("missing/plot.png"), ImageFormat::kPng));
    QVERIFY(!plot_->WriteImage(Path("missing/plot.svg"), ImageFormat::kSvg));
  }

  // The SVG looks like the window: its texts at the window's sizes, its page
  // at the screen's resolution, the title where the PNG has it.
  void SvgLooksLikeTheWindow() {
    plot_->ShowPlot(kSlide);
    QWidget& picture = FindChild<QWidget>(Window(), "plot_picture");
    QVERIFY(plot_->WriteImage(Path("plot.svg"), ImageFormat::kSvg));
    QFile file(Path("plot.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    double title_size = 0;
    QString width;
    int circles = 0;
    QStringList texts;
    // The last size seen on a group or a text. A text without a size of its own takes it from the
    // group around it, so the value is carried along.
    QString font_size;
    while (!reader.atEnd()) {
      if (reader.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes attributes = reader.attributes();
      if (reader.name() == QStringLiteral("svg"))
        width = attributes.value(QStringLiteral("width")).toString();
      if (reader.name() == QStringLiteral("g") &&
          attributes.hasAttribute(QStringLiteral("font-size"))) {
        font_size = attributes.value(QStringLiteral("font-size")).toString();
      }
      if (reader.name() == QStringLiteral("circle")) ++circles;
      if (reader.name() == QStringLiteral("text")) {
        if (attributes.hasAttribute(QStringLiteral("font-size"))) {
          font_size = attributes.value(QStringLiteral("font-size")).toString();
        }
        // Reading the text moves the reader to the closing tag, so the attributes had to be read
        // before this.
        const QString text = reader.readElementText().trimmed();
        texts << text;
        if (text.startsWith(QStringLiteral("frictioned"))) title_size = font_size.toDouble();
      }
    }
    QVERIFY(!reader.hasError());
    for (const char* text : {"frictioned move, classic fit, deviation 0.4 px", "step", "position",
                             "40", "recorded", "replay"}) {
      QVERIFY2(texts.contains(QLatin1String(text)), text);
    }
    QVERIFY(circles >= 6);
    // QFontInfo gives the size of the font really used; the factor 1.0 makes it a double, as
    // QCOMPARE wants both sides of one type.
    QCOMPARE(title_size, QFontInfo(Chart().titleFont()).pixelSize() * 1.0);
    // Pixels to millimetres at the screen's resolution: 640 px at 96 dpi make 169.3 mm. The width
    // in the file ends in a two-letter unit, which chopped(2) removes.
    const double millimetres = picture.width() * 25.4 / picture.logicalDpiX();
    QVERIFY2(std::abs(width.chopped(2).toDouble() - millimetres) < 1, qPrintable(width));

    const QImage png = picture.grab().toImage();
    QImage drawn(picture.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and qGray() ignores alpha, so without the white ground
    // the empty parts could count as dark.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    QSvgRenderer(Path("plot.svg")).render(&painter);
    painter.end();
    // Half the height above the plot area: with the area starting at row 60, rows 0 to 29 are
    // searched for the title.
    const int title_rows = Chart().plotArea().top() / 2;
    const auto [png_left, png_right] = DarkColumns(png, 0, title_rows);
    const auto [svg_left, svg_right] = DarkColumns(drawn, 0, title_rows);
    QVERIFY2(std::abs(png_left - svg_left) <= 4 && std::abs(png_right - svg_right) <= 4,
             qPrintable(QStringLiteral("title at %1..%2 in the PNG, %3..%4 in the SVG")
                            .arg(png_left)
                            .arg(png_right)
                            .arg(svg_left)
                            .arg(svg_right)));
  }
};

KESTRUM_TEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"
