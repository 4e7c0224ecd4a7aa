// The controls and the menu of the main window, each at its fixed place.
#include <QMenuBar>

#include <vector>

#include "platform/default_button.h"
#include "platform/label.h"
#include "ui/main_window.h"

namespace kestrum {
namespace {

// The grid ends at 440 + 169 = 609 and the buttons at 336 + 25 = 361; what is placed beyond the
// client area is cut off.
constexpr int kClientWidth = 624;
constexpr int kClientHeight = 379;
constexpr int kGridColumns = 5;
// Row 0 holds the headers; the count lasts until FillGrid sets one row more than there are
// positions.
constexpr int kGridRows = 5;

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

void NewLabel(QWidget* parent, const QString& caption, int left, int top, const char* name) {
  Named(new Label(caption, left, top, parent), name);
}

ReadOnlyEdit* NewBox(QWidget* parent, const QRect& bounds, const char* name) {
  auto* box = Named(new ReadOnlyEdit(parent), name);
  box->setGeometry(bounds);
  return box;
}

// Starts with the same text CalculateReporting puts back before each fit; ViewCode copies it into
// the code when the fit fails.
ReadOnlyEdit* NewResultBox(QWidget* parent, const QRect& bounds, const char* name) {
  ReadOnlyEdit* box = NewBox(parent, bounds, name);
  box->SetText("more data needed");
  return box;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const QRect& bounds,
                       const char* name) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setGeometry(bounds);
  return button;
}

QMenu* NewMenu(QMenuBar* bar, const QString& title, const char* name) {
  return Named(bar->addMenu(title), name);
}

}  // namespace

// Runs before SetTabOrder and ShowCurrentSubfile, which dereference the members set here.
// Positions are relative to the client widget, so the menu bar's height does not shift them. The
// signals are connected last: the selections made while building cannot reach the slots.
void MainWindow::CreateControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  NewLabel(client, QStringLiteral("Data"), 184, 8, "data_label");
  axis_group_ = Named(
      new RadioGroup(QStringLiteral("Axis"), {QStringLiteral("X"), QStringLiteral("Y")}, 2, client),
      "axis_group");
  axis_group_->setGeometry(16, 24, 129, 49);
  // AxisLetter reads item 1 as Y and anything else as X, so X must stay first.
  axis_group_->SetItemIndex(0);
  // The items stand in MoveType's order: StoreChosenMoveType casts the index to the enum and
  // ShowCurrentSubfile casts it back, so inserting or swapping a caption would change what
  // documents store.
  move_type_group_ = Named(
      new RadioGroup(
          QStringLiteral("move type"),
          {QStringLiteral("frictioned"), QStringLiteral("accelerated"), QStringLiteral("constant")},
          1, client),
      "move_type_group");
  move_type_group_->setGeometry(16, 96, 129, 89);
  move_type_group_->SetItemIndex(0);
  NewLabel(client, QStringLiteral("velocity"), 16, 224, "velocity_label");
  velocity_box_ = NewResultBox(client, {72, 220, 96, 21}, "velocity_box");
  NewLabel(client, QStringLiteral("friction"), 16, 256, "friction_label");
  friction_box_ = NewResultBox(client, {72, 252, 96, 21}, "friction_box");
  NewLabel(client, QStringLiteral("accel"), 16, 288, "accel_label");
  accel_box_ = NewResultBox(client, {72, 284, 96, 21}, "accel_box");

  data_memo_ = Named(new Memo(client), "data_memo");
  data_memo_->setGeometry(184, 32, 241, 281);
  data_memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  data_memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab goes on to the next control in SetTabOrder's chain instead of typing a tab into the data.
  data_memo_->setTabChangesFocus(true);

  step_grid_ = Named(new StringGrid(kGridColumns, kGridRows, client), "step_grid");
  step_grid_->setGeometry(440, 32, 169, 281);
  // Changed on a copy, since palette() returns a const reference. Without a colour group, setColor
  // covers the active, inactive and disabled states alike.
  QPalette black = step_grid_->palette();
  black.setColor(QPalette::Text, Qt::black);
  black.setColor(QPalette::ButtonText, Qt::black);
  step_grid_->setPalette(black);

  calculate_button_ =
      NewButton(client, QStringLiteral("Calculate"), {96, 336, 75, 25}, "calculate_button");
  previous_button_ =
      NewButton(client, QStringLiteral("Previous"), {184, 336, 75, 25}, "previous_button");
  // Off until ShowCurrentSubfile asks the document; it switches button and menu item together.
  previous_button_->setEnabled(false);
  subfile_number_box_ = NewBox(client, {272, 336, 65, 21}, "subfile_number_box");
  next_button_ = NewButton(client, QStringLiteral("Next"), {352, 336, 75, 25}, "next_button");
  next_button_->setEnabled(false);
  new DefaultButton(*this, *calculate_button_);

  // StoreChosenMoveType casts the index unchecked, so this signal must not fire for the -1
  // ShowCurrentSubfile sets when a subfile has no type.
  connect(move_type_group_, &RadioGroup::ItemChosen, this, &MainWindow::StoreChosenMoveType);
  connect(data_memo_, &Memo::Edited, this, &MainWindow::NoteMemoEdited);
  // Only tells of the flaw: the result is dropped and flawed_text_told_ is left alone, so
  // ShownText still makes its own check.
  connect(data_memo_, &Memo::TextFileDropped, this,
          [this](const std::string& bytes) { TellFlaw(bytes); });
  connect(calculate_button_, &QPushButton::clicked, this, &MainWindow::Calculate);
  connect(previous_button_, &QPushButton::clicked, this, &MainWindow::PreviousSubfile);
  connect(next_button_, &QPushButton::clicked, this, &MainWindow::NextSubfile);
}

template <class Command>
QAction* MainWindow::AddAction(QMenu& menu, const QString& caption, const char* name,
                               Command command, const QKeySequence& shortcut) {
  QAction* action = Named(menu.addAction(caption), name);
  action->setShortcut(shortcut);
  // The checked flag of triggered is dropped, as the commands take no argument; with this as
  // receiver the connection ends with the window.
  connect(action, &QAction::triggered, this, command);
  return action;
}

// No access letters.
void MainWindow::CreateMenu() {
  QMenuBar* bar = Named(menuBar(), "menu_bar");
  QMenu& file = *NewMenu(bar, QStringLiteral("File"), "file_menu");
  AddAction(file, QStringLiteral("Open"), "open_action", &MainWindow::OpenDocument,
            Qt::CTRL | Qt::Key_O);
  AddAction(file, QStringLiteral("Save"), "save_action", &MainWindow::SaveDocument,
            Qt::CTRL | Qt::Key_S);
  AddAction(file, QStringLiteral("Save As"), "save_as_action", &MainWindow::SaveDocumentAs,
            Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  AddAction(file, QStringLiteral("Exit"), "exit_action", &MainWindow::Exit, Qt::CTRL | Qt::Key_Q);
  QMenu& actions = *NewMenu(bar, QStringLiteral("Actions"), "actions_menu");
  AddAction(actions, QStringLiteral("Calculate"), "calculate_action", &MainWindow::Calculate,
            Qt::Key_F9);
  AddAction(actions, QStringLiteral("View mugen code"), "view_code_action", &MainWindow::ViewCode,
            Qt::Key_F10);
  QMenu& subfile = *NewMenu(bar, QStringLiteral("Subfile"), "subfile_menu");
  AddAction(subfile, QStringLiteral("Add New"), "add_new_subfile_action",
            &MainWindow::AddNewSubfile, Qt::CTRL | Qt::Key_N);
  AddAction(subfile, QStringLiteral("Delete"), "delete_subfile_action", &MainWindow::DeleteSubfile);
  // This item and Previous are kept in members because ShowCurrentSubfile enables them along with
  // the buttons; while disabled, their shortcuts are off too.
  next_subfile_action_ = AddAction(subfile, QStringLiteral("Next"), "next_subfile_action",
                                   &MainWindow::NextSubfile, Qt::CTRL | Qt::Key_PageDown);
  next_subfile_action_->setEnabled(false);
  previous_subfile_action_ =
      AddAction(subfile, QStringLiteral("Previous"), "previous_subfile_action",
                &MainWindow::PreviousSubfile, Qt::CTRL | Qt::Key_PageUp);
  previous_subfile_action_->setEnabled(false);
  QMenu& help = *NewMenu(bar, QStringLiteral("Help"), "help_menu");
  AddAction(help, QStringLiteral("readme"), "readme_action", &MainWindow::ShowReadme);
  AddAction(help, QStringLiteral("About"), "about_action", &MainWindow::ShowAbout);
}

// A radio group is one stop: its selected item takes the tab stop.
void MainWindow::SetTabOrder() {
  std::vector<QWidget*> order;
  const auto add_items = [&order](const RadioGroup& group) {
    for (int i = 0; i < group.ItemCount(); ++i) order.push_back(group.Item(i));
  };
  add_items(*move_type_group_);
  order.insert(order.end(), {velocity_box_, friction_box_, accel_box_});
  add_items(*axis_group_);
  order.insert(order.end(), {data_memo_, next_button_, previous_button_, subfile_number_box_,
                             calculate_button_, step_grid_});
  // Each widget is put after the one before it, so the calls must run from front to back: with 3
  // move types and 2 axes the 14 widgets take 13 calls.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Columns follow FillGrid's order. FillGrid writes from row 1 down, so the headers need setting
// only once.
void MainWindow::SetGridHeaders() {
  const char* const headers[] = {"Pos", "Vel", "Accel", "Moment", "Mul"};
  for (int column = 0; column < kGridColumns; ++column) {
    step_grid_->SetCell(column, 0, headers[column]);
  }
}

}  // namespace kestrum
