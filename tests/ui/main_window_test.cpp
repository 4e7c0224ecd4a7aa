/*
 * Tests the main window as a user meets it: where the controls sit, what the menus hold, and what
 * keys do depending on the focus. Commands are started by real key events or by triggering named
 * actions, and their effects are read from the boxes, the subfile number, the dialog counters and
 * the window's visibility. Several tests first add subfiles and step back, because Next and
 * Previous are enabled only when there is a subfile to go to. The positions 0, 3, 8, 15 with the
 * accelerated type serve as a probe: the velocity box shows "1" only after a fit has run.
 */
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "modal_watch.h"
#include "platform/label.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

// Each test function and each data row gets its own window, built in init() and destroyed in
// cleanup(). The lookup helpers work only between the two.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  QWidget& Widget(const char* name) { return fixture_->Find<QWidget>(name); }
  QAction& Action(const char* name) { return fixture_->Find<QAction>(name); }
  RadioGroup& MoveTypeGroup() { return fixture_->Find<RadioGroup>("move_type_group"); }

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    // Focus and key events need an active window. When this check fails in init(), Qt Test skips
    // the test function, so the focus tests do not fail for a misleading reason.
    QVERIFY(QTest::qWaitForWindowActive(&fixture_->Window()));
  }
  void cleanup() { fixture_.reset(); }

  void ControlsSitInTheirPlaces() {
    const MainWindow& window = fixture_->Window();
    QCOMPARE(window.centralWidget()->size(), QSize(624, 379));
    // The controls' area starts right under the menu bar, whose height is not fixed here because
    // it depends on font and style.
    QCOMPARE(window.centralWidget()->y(), window.menuBar()->height());
    // Each rectangle is x, y, width, height. geometry() measures from the parent widget's corner,
    // so the numbers do not depend on where the window stands on the screen.
    const std::vector<std::pair<const char*, QRect>> places = {
        {"axis_group", {16, 24, 129, 49}},       {"move_type_group", {16, 96, 129, 89}},
        {"velocity_box", {72, 220, 96, 21}},     {"friction_box", {72, 252, 96, 21}},
        {"accel_box", {72, 284, 96, 21}},        {"data_memo", {184, 32, 241, 281}},
        {"step_grid", {440, 32, 169, 281}},      {"calculate_button", {96, 336, 75, 25}},
        {"previous_button", {184, 336, 75, 25}}, {"subfile_number_box", {272, 336, 65, 21}},
        {"next_button", {352, 336, 75, 25}}};
    for (const auto& [name, bounds] : places) QCOMPARE(Widget(name).geometry(), bounds);
  }

  // Object names are unique, so tools find each control by its name.
  void ControlsGoByTheirNames() {
    // Checked on its own, since findChildren() below does not include the object it is called on.
    QCOMPARE(fixture_->Window().objectName(), QStringLiteral("main_window"));
    const char* const names[] = {"move_type_group", "axis_group",       "velocity_box",
                                 "accel_box",       "friction_box",     "data_memo",
                                 "step_grid",       "calculate_button", "subfile_number_box",
                                 "open_action",     "view_code_action", "menu_bar"};
    for (const char* name : names) {
      // The search goes through all descendants of any QObject type, so a control and an action
      // sharing a name would count as 2 and fail, as would a missing one with 0.
      QCOMPARE(fixture_->Window().findChildren<QObject*>(QLatin1String(name)).size(), 1);
    }
  }

  // Labels grow to their text, whatever font stands in for MS Sans Serif.
  void LabelsAreNotClipped() {
    const std::vector<std::pair<const char*, QPoint>> labels = {{"data_label", {184, 8}},
                                                                {"velocity_label", {16, 224}},
                                                                {"friction_label", {16, 256}},
                                                                {"accel_label", {16, 288}}};
    for (const auto& [name, at] : labels) {
      const Label& label = fixture_->Find<Label>(name);
      QCOMPARE(label.pos(), at);
      // The needed size is measured with the label's actual font, so the test holds for any
      // substitute font. Only the position is fixed.
      QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(label.text()));
      QVERIFY(label.height() >= label.fontMetrics().height());
    }
    QCOMPARE(fixture_->Window().font().pixelSize(), 11);
  }

  void WindowIsFixedAndCaptioned() {
    const MainWindow& window = fixture_->Window();
    QCOMPARE(window.windowTitle(), ProgramTitle(" : New File"));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
  }

  // Items with their shortcuts as the menus show them; no access letters. Only
  // the Options are checkable.
  void MenuHasItsItemsAndShortcuts() {
    // An empty string stands for a separator, which has neither text nor shortcut. The order of
    // menus and items counts too.
    const std::vector<std::pair<const char*, QStringList>> menus = {
        {"file_menu", {"Open Ctrl+O", "Save Ctrl+S", "Save As Ctrl+Shift+S", "Exit Ctrl+Q"}},
        {"actions_menu",
         {"Calculate F9", "View mugen code F10", "", "Choose move type F12", "Plot F11"}},
        {"subfile_menu", {"Add New Ctrl+N", "Delete", "Next Ctrl+PgDown", "Previous Ctrl+PgUp"}},
        {"options_menu",
         {"Best fit", "Decimal positions", "Trigger Time = 0", "Positions recorded"}},
        {"help_menu", {"readme", "About"}}};
    QStringList titles;
    for (const auto& [name, items] : menus) {
      const QMenu& menu = fixture_->Find<QMenu>(name);
      titles << menu.title();
      QStringList texts;
      for (const QAction* item : menu.actions()) {
        const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
        texts << (shortcut.isEmpty() ? item->text() : item->text() + " " + shortcut);
        // The name is a plain char pointer, so it is compared through std::string; == on two
        // pointers would compare addresses. An Options entry that opens a submenu is not expected
        // to be checkable.
        QCOMPARE(item->isCheckable(),
                 name == std::string("options_menu") && item->menu() == nullptr);
      }
      QCOMPARE(texts, items);
    }
    QCOMPARE(titles, (QStringList{"File", "Actions", "Subfile", "Options", "Help"}));
    // With a single subfile there is nowhere to go, but Delete stays enabled even for the only
    // one.
    QVERIFY(!Action("next_subfile_action").isEnabled());
    QVERIFY(!Action("previous_subfile_action").isEnabled());
    QVERIFY(Action("add_new_subfile_action").isEnabled());
    QVERIFY(Action("delete_subfile_action").isEnabled());
  }

  // Typed while the memo has the focus. With subfile 0 of 2 shown, Previous
  // is disabled and so is its shortcut; with subfile 1 shown, Next.
  void ShortcutsRunTheirCommands_data() {
    // `shown` is the subfile on display when the keys are pressed. `result` lists the effects in
    // the fixed order in which the test collects them, so a new row must keep that order.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("result");
    QTest::newRow("Ctrl+O Open") << QKeySequence("Ctrl+O") << "0"
                                 << "open dialog, subfile 0";
    QTest::newRow("Ctrl+S Save") << QKeySequence("Ctrl+S") << "0"
                                 << "save dialog, subfile 0";
    QTest::newRow("Ctrl+Shift+S Save As") << QKeySequence("Ctrl+Shift+S") << "0"
                                          << "save dialog, subfile 0";
    QTest::newRow("Ctrl+Q Exit") << QKeySequence("Ctrl+Q") << "0"
                                 << "closed, subfile 0";
    QTest::newRow("F9 Calculate") << QKeySequence("F9") << "0"
                                  << "fitted, subfile 0";
    QTest::newRow("F10 View mugen code") << QKeySequence("F10") << "0"
                                         << "fitted, code window, subfile 0";
    // Shown is 0 of two subfiles, yet the new one gets number 2: it goes to the end, not behind
    // the one on display.
    QTest::newRow("Ctrl+N Add New") << QKeySequence("Ctrl+N") << "0"
                                    << "subfile 2";
    QTest::newRow("Ctrl+PgDown Next") << QKeySequence("Ctrl+PgDown") << "0"
                                      << "subfile 1";
    QTest::newRow("Ctrl+PgDown on the last") << QKeySequence("Ctrl+PgDown") << "1"
                                             << "subfile 1";
    QTest::newRow("Ctrl+PgUp Previous") << QKeySequence("Ctrl+PgUp") << "1"
                                        << "subfile 0";
    QTest::newRow("Ctrl+PgUp on the first") << QKeySequence("Ctrl+PgUp") << "0"
                                            << "subfile 0";
  }
  void ShortcutsRunTheirCommands() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, shown);
    QFETCH(QString, result);
    // Adding shows the new subfile, number 1 of 0 and 1, so a row that wants 0 has to step back.
    Action("add_new_subfile_action").trigger();
    if (shown == QStringLiteral("0")) Action("previous_subfile_action").trigger();
    auto& memo = fixture_->Find<Memo>("data_memo");
    memo.SetText("0\r\n3\r\n8\r\n15");
    MoveTypeGroup().Item(1)->click();
    // The memo is a demanding place for shortcuts, since a text editor can claim key presses
    // before they reach an action.
    memo.setFocus();
    bool code_window = false;
    // Any modal window is closed at once, so that the key press below can return. Comparing
    // addresses tells the code window from other windows.
    ModalWatch watch([&](QWidget& window) {
      code_window = &window == &fixture_->CodeWindow();
      window.close();
    });
    QTest::keySequence(&memo, keys);
    const ScriptedFileDialogs& dialogs = fixture_->Dialogs();
    QStringList happened;
    // No answers are queued, so a dialog is counted and then cancelled: Open and Save leave
    // subfile 0 on display.
    if (dialogs.open_count > 0) happened << "open dialog";
    if (dialogs.save_count > 0) happened << "save dialog";
    if (!fixture_->Window().isVisible()) happened << "closed";
    // Before a fit the box holds a placeholder text, so "1" proves that this key press caused one.
    if (fixture_->Find<ReadOnlyEdit>("velocity_box").Text() == "1") happened << "fitted";
    if (code_window) happened << "code window";
    const std::string subfile = fixture_->Find<ReadOnlyEdit>("subfile_number_box").Text();
    happened << "subfile " + QString::fromStdString(subfile);
    QCOMPARE(happened.join(", "), result);
  }

  // Centred frame included; only a window manager gives a frame.
  void WindowIsCentredWithItsFrame() {
    const MainWindow& window = fixture_->Window();
    const QPoint off =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // center() works in whole pixels, so an even and an odd size can differ by one without the
    // window being off centre.
    QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2 px off").arg(off.x()).arg(off.y())));
  }

  void FocusStartsOnTheMoveType() {
    // The focus is on the radio button inside the group, not on the group widget.
    QCOMPARE(QApplication::focusWidget(), MoveTypeGroup().Item(0));
  }

  // With subfile 1 of 3 shown, so that Next and Previous take the focus too.
  void TabOrder() {
    // Two additions make three subfiles with number 2 shown; one step back gives 1, the only one
    // with a neighbour on both sides. A disabled button would be left out of the Tab order.
    Action("add_new_subfile_action").trigger();
    Action("add_new_subfile_action").trigger();
    Action("previous_subfile_action").trigger();
    MoveTypeGroup().Item(0)->setFocus();
    // The list ends where it began, so it covers the full circle. A radio group is a single stop,
    // here its first item, and Tab leaves the memo and the grid instead of being used inside them.
    const std::vector<QWidget*> expected = {
        &Widget("velocity_box"),     &Widget("friction_box"),
        &Widget("accel_box"),        fixture_->Find<RadioGroup>("axis_group").Item(0),
        &Widget("data_memo"),        &Widget("next_button"),
        &Widget("previous_button"),  &Widget("subfile_number_box"),
        &Widget("calculate_button"), &Widget("step_grid"),
        MoveTypeGroup().Item(0)};
    for (QWidget* next : expected) {
      // The key goes to whichever widget has the focus now, so each step starts from the result of
      // the one before.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // `calculates` tells whether Enter runs a fit, `subfile` which number is shown afterwards, and
  // `memo` the text then in the memo. Only the memo and the Next button keep Enter for themselves;
  // in the other rows it acts as Calculate.
  void EnterGoesToTheFocusedControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("calculates");
    QTest::addColumn<QString>("subfile");
    QTest::addColumn<QByteArray>("memo");
    const QByteArray data("0\r\n3\r\n8\r\n15");
    QTest::newRow("memo: a new line") << "data_memo" << false << "0" << data + "\r\n";
    QTest::newRow("result box") << "velocity_box" << true << "0" << data;
    QTest::newRow("subfile box") << "subfile_number_box" << true << "0" << data;
    QTest::newRow("radio group") << "move_type_group" << true << "0" << data;
    QTest::newRow("grid") << "step_grid" << true << "0" << data;
    QTest::newRow("Calculate") << "calculate_button" << true << "0" << data;
    // Next leads to the untouched second subfile, so the memo shows its initial text and the
    // velocity box has no number.
    QTest::newRow("Next presses Next") << "next_button" << false << "1" << QByteArray("New File");
  }
  void EnterGoesToTheFocusedControl() {
    QFETCH(QString, focus);
    QFETCH(bool, calculates);
    QFETCH(QString, subfile);
    QFETCH(QByteArray, memo);
    // Leaves subfile 0 of two on display, which keeps the Next button enabled and able to take the
    // focus.
    Action("add_new_subfile_action").trigger();
    Action("previous_subfile_action").trigger();
    Memo& data_memo = fixture_->Find<Memo>("data_memo");
    data_memo.SetText("0\r\n3\r\n8\r\n15");
    MoveTypeGroup().Item(1)->click();
    const QByteArray focus_name = focus.toLatin1();
    // The group's buttons take the focus, not the group, so the row aims at the button that is
    // already checked and the move type stays accelerated.
    if (focus == QStringLiteral("move_type_group")) {
      MoveTypeGroup().Item(1)->setFocus();
    } else {
      Widget(focus_name.constData()).setFocus();
    }
    // The memo row expects the line break after the last position, so the cursor has to be at the
    // end before Enter. In the other rows the cursor's place does not matter.
    data_memo.moveCursor(QTextCursor::End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(fixture_->Find<ReadOnlyEdit>("velocity_box").Text(),
             std::string(calculates ? "1" : "more data needed"));
    QCOMPARE(fixture_->Find<ReadOnlyEdit>("subfile_number_box").Text(), subfile.toStdString());
    QCOMPARE(QByteArray::fromStdString(data_memo.Text()), memo);
  }

  void ExitClosesTheWindow() {
    Action("exit_action").trigger();
    QVERIFY(!fixture_->Window().isVisible());
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// below, after the definition it needs.
KESTRUM_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
#include "support/scripted_file_dialogs.h"
