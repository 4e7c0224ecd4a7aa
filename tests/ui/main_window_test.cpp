#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

#include "kestrum_test_main.h"
#include "window_fixture.h"

using namespace kestrum;

class TMainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowFixture> W;

 private slots:
  void init() {
    W = std::make_unique<TWindowFixture>();
    QVERIFY(QTest::qWaitForWindowActive(W->Form1.get()));
  }
  void cleanup() { W.reset(); }

  void ControlsSitWhereDesigned() {
    const TForm1& f = *W->Form1;
    QCOMPARE(f.centralWidget()->size(), QSize(624, 379));
    QCOMPARE(f.centralWidget()->y(), f.menuBar()->height());
    const std::vector<std::pair<const QWidget*, QRect>> designed = {
        {f.RG2, {16, 24, 129, 49}},           {f.RG1, {16, 96, 129, 89}},
        {f.EditVel, {72, 220, 96, 21}},       {f.EditFriction, {72, 252, 96, 21}},
        {f.EditAccel, {72, 284, 96, 21}},     {f.Memo1, {184, 32, 241, 281}},
        {f.SG1, {440, 32, 169, 281}},         {f.Calculate, {96, 336, 75, 25}},
        {f.Previous, {184, 336, 75, 25}},     {f.EditSubfile, {272, 336, 65, 21}},
        {f.Next, {352, 336, 75, 25}}};
    for (const auto& [control, bounds] : designed) QCOMPARE(control->geometry(), bounds);
  }

  void ControlsGoByTheirNames() {
    const TForm1& f = *W->Form1;
    QCOMPARE(f.objectName(), QStringLiteral("Form1"));
    const std::vector<std::pair<const QObject*, const char*>> named = {
        {f.RG1, "RG1"},         {f.RG2, "RG2"},           {f.EditVel, "EditVel"},
        {f.EditAccel, "EditAccel"}, {f.EditFriction, "EditFriction"}, {f.Memo1, "Memo1"},
        {f.SG1, "SG1"},         {f.Calculate, "Calculate"}, {f.EditSubfile, "EditSubfile"},
        {f.Open3, "Open3"},     {f.Viewmugencode1, "Viewmugencode1"}};
    for (const auto& [object, name] : named) {
      QCOMPARE(f.findChild<QObject*>(QLatin1String(name)), object);
    }
  }

  // Labels grow to their text, whatever font stands in for MS Sans Serif.
  void LabelsAreNotClipped() {
    const TForm1& f = *W->Form1;
    const std::vector<std::pair<const TLabel*, QPoint>> labels = {
        {f.Label1, {184, 8}}, {f.Label2, {16, 224}}, {f.Label4, {16, 256}}, {f.Label3, {16, 288}}};
    for (const auto& [label, at] : labels) {
      QCOMPARE(label->pos(), at);
      QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
      QVERIFY(label->height() >= label->fontMetrics().height());
    }
    QCOMPARE(f.font().pixelSize(), 11);
  }

  void WindowIsFixedAndCaptioned() {
    const TForm1& f = *W->Form1;
    QCOMPARE(f.windowTitle(), QStringLiteral("Kestrum 1.5 : New File"));
    QCOMPARE(f.minimumSize(), f.maximumSize());
  }

  void MenuHasItsItemsWithoutShortcuts() {
    const TForm1& f = *W->Form1;
    const std::vector<std::pair<QMenu*, QStringList>> menus = {
        {f.File, {"Open", "Save", "Save As", "Exit"}},
        {f.Actions1, {"Calculate", "View mugen code"}},
        {f.Subfile1, {"Add New", "Delete", "Next", "Previous"}},
        {f.Help1, {"readme", "About"}}};
    QStringList titles;
    for (const auto& [menu, items] : menus) {
      titles << menu->title();
      QStringList texts;
      for (const QAction* item : menu->actions()) {
        texts << item->text();
        QVERIFY(item->shortcut().isEmpty());
      }
      QCOMPARE(texts, items);
    }
    QCOMPARE(titles, (QStringList{"File", "Actions", "Subfile", "Help"}));
    QVERIFY(!f.Next1->isEnabled());
    QVERIFY(!f.Previous1->isEnabled());
    QVERIFY(f.AddNew1->isEnabled());
    QVERIFY(f.Delete1->isEnabled());
  }

  void FocusStartsOnTheMoveType() {
    QCOMPARE(QApplication::focusWidget(), W->Form1->RG1->Item(0));
  }

  // With subfile 1 of 3 shown, so that Next and Previous take the focus too.
  void TabOrder() {
    TForm1& f = *W->Form1;
    f.AddNew1->trigger();
    f.AddNew1->trigger();
    f.Previous1->trigger();
    f.RG1->Item(0)->setFocus();
    const std::vector<QWidget*> expected = {
        f.EditVel, f.EditFriction, f.EditAccel, f.RG2->Item(0), f.Memo1,
        f.Next,    f.Previous,     f.EditSubfile, f.Calculate,  f.SG1, f.RG1->Item(0)};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void EnterGoesToTheFocusedControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("calculates");
    QTest::addColumn<int>("subfile");
    QTest::addColumn<QByteArray>("memo");
    const QByteArray data("0\r\n3\r\n8\r\n15");
    QTest::newRow("memo: a new line") << "Memo1" << false << 0 << data + "\r\n";
    QTest::newRow("result box") << "EditVel" << true << 0 << data;
    QTest::newRow("subfile box") << "EditSubfile" << true << 0 << data;
    QTest::newRow("radio group") << "RG1" << true << 0 << data;
    QTest::newRow("grid") << "SG1" << true << 0 << data;
    QTest::newRow("Calculate") << "Calculate" << true << 0 << data;
    QTest::newRow("Next presses Next") << "Next" << false << 1 << QByteArray("New File");
  }
  void EnterGoesToTheFocusedControl() {
    QFETCH(QString, focus);
    QFETCH(bool, calculates);
    QFETCH(int, subfile);
    QFETCH(QByteArray, memo);
    TForm1& f = *W->Form1;
    f.AddNew1->trigger();
    f.Previous1->trigger();
    f.Memo1->SetText("0\r\n3\r\n8\r\n15");
    f.RG1->SetItemIndex(1);
    const std::vector<std::pair<QString, QWidget*>> controls = {
        {"Memo1", f.Memo1},     {"EditVel", f.EditVel}, {"EditSubfile", f.EditSubfile},
        {"RG1", f.RG1->Item(1)}, {"SG1", f.SG1},        {"Calculate", f.Calculate},
        {"Next", f.Next}};
    for (const auto& [name, control] : controls) {
      if (name == focus) control->setFocus();
    }
    f.Memo1->moveCursor(QTextCursor::End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.EditVel->Text(), std::string(calculates ? "1" : "more data needed"));
    QCOMPARE(f.Document.CurrentIndex(), subfile);
    QCOMPARE(QByteArray::fromStdString(f.Memo1->Text()), memo);
  }

  void ExitClosesTheWindow() {
    W->Form1->Exit1->trigger();
    QVERIFY(!W->Form1->isVisible());
  }
};

KESTRUM_TEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
