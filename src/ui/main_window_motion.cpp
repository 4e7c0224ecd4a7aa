// The Options menu and Choose move type.
#include <QKeySequence>
#include <QMenuBar>

#include "motion/fit_result.h"
#include "ui/main_window.h"
#include "ui/option_settings.h"

namespace kestrum {

// Adds to the menus CreateMenu made: Actions gains its motion items, and
// Options comes before Help.
void MainWindow::CreateMotionMenuItems() {
  QMenu& actions = *findChild<QMenu*>(QStringLiteral("actions_menu"));
  actions.addSeparator();
  AddAction(actions, QStringLiteral("Choose move type"), "choose_move_type_action",
            &MainWindow::ChooseMoveType)
      ->setShortcut(QKeySequence(Qt::Key_F12));
  AddAction(actions, QStringLiteral("Plot"), "plot_action", &MainWindow::ShowPlot)
      ->setShortcut(QKeySequence(Qt::Key_F11));

  auto* options = new QMenu(QStringLiteral("Options"), this);
  options->setObjectName(QStringLiteral("options_menu"));
  menuBar()->insertMenu(findChild<QMenu*>(QStringLiteral("help_menu"))->menuAction(), options);
  best_fit_action_ = AddOption(*options, QStringLiteral("Best fit"), "best_fit");
  decimal_positions_action_ =
      AddOption(*options, QStringLiteral("Decimal positions"), "decimal_positions");
  time_trigger_action_ = AddOption(*options, QStringLiteral("Trigger Time = 0"), "time_trigger");
  AddRecordingChoice(*options);
  // The trigger is only in the code: the plot does not depend on it.
  for (QAction* option : {best_fit_action_, decimal_positions_action_}) {
    connect(option, &QAction::triggered, this, &MainWindow::UpdatePlotHint);
  }
}

// Checked as last saved; a change by the user is saved at once. Named after
// its settings key with "_action".
QAction* MainWindow::AddOption(QMenu& menu, const QString& caption, const char* key) {
  QAction* option = menu.addAction(caption);
  option->setObjectName(QLatin1String(key) + QStringLiteral("_action"));
  option->setCheckable(true);
  option->setChecked(ReadOption(key));
  // Unlike toggled, triggered does not follow setChecked.
  connect(option, &QAction::triggered, this, [key](bool on) { WriteOption(key, on); });
  return option;
}

// "Positions recorded" > "rounded", "truncated", "floored": one checked, kept
// like the other options; named "recorded_<name>_action".
void MainWindow::AddRecordingChoice(QMenu& options) {
  QMenu* submenu = options.addMenu(QStringLiteral("Positions recorded"));
  submenu->setObjectName(QStringLiteral("recorded_menu"));
  recording_group_ = new QActionGroup(this);
  const std::string kept = ReadChoice("recorded", RecordingName(Recording::kRounded));
  for (const std::string_view name : kRecordingNames) {
    QAction* choice = submenu->addAction(QString::fromLatin1(name.data(), name.size()));
    choice->setObjectName(QStringLiteral("recorded_") + choice->text() + QStringLiteral("_action"));
    choice->setCheckable(true);
    choice->setChecked(name == kept);
    recording_group_->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, name] {
      WriteChoice("recorded", name);
      UpdatePlotHint();
    });
  }
  if (recording_group_->checkedAction() == nullptr)
    recording_group_->actions().front()->setChecked(true);
}

FitOptions MainWindow::ChosenFitOptions() const {
  FitOptions options;
  if (best_fit_action_->isChecked()) options.method = FitMethod::kBest;
  options.recorded = static_cast<Recording>(
      recording_group_->actions().indexOf(recording_group_->checkedAction()));
  if (time_trigger_action_->isChecked()) options.trigger = InitTrigger::kTimeZero;
  return options;
}

PositionReading MainWindow::ChosenReading() const {
  return decimal_positions_action_->isChecked() ? PositionReading::kDecimals
                                                : PositionReading::kWholePixels;
}

// The choice changes the document as the user's own would. With too few
// positions for every move type the selection stays, and Calculate says so.
void MainWindow::ChooseMoveType() {
  const Positions positions = ReadShownPositions(data_memo_->Text());
  if (const std::optional<MoveType> move = kestrum::ChooseMoveType(positions, ChosenFitOptions())) {
    document_.SetMoveType(*move);
    move_type_group_->SetItemIndex(static_cast<int>(*move));
  }
  Calculate();
}

}  // namespace kestrum
