// The main window: data memo, move type and axis, results, step grid and the
// document of subfiles.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"
#include "motion/fit_options.h"
#include "motion/fit_plot.h"
#include "motion/motion_fit.h"
#include "motion/move_type.h"
#include "platform/file_dialogs.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/radio_group.h"
#include "platform/read_only_edit.h"
#include "platform/string_grid.h"
#include "scan/positions.h"

namespace kestrum {

class PlotWindow;
class TextWindow;

// Its controls and actions go by object names (the member names without the
// trailing underscore), which is how tests and accessibility tools find them.
class MainWindow : public QMainWindow {
 public:
  // Without "kestrum.ini" the application is terminated. Centred on the
  // screen, frame included, when shown.
  MainWindow(MessageBox& messages, FileDialogs& dialogs);

  // The code and readme windows, created after this one.
  void SetTextWindows(TextWindow& code_window, TextWindow& readme_window);

  // The commands of the buttons and the menu.
  // Calculate gives the state-controller text, or nothing when there were too
  // few positions for the move type.
  std::optional<std::string> Calculate();
  void ViewCode();
  void NextSubfile();
  void PreviousSubfile();
  void AddNewSubfile();
  void DeleteSubfile();
  // Open, Exit, closing the window and a dropped document first ask whether
  // to save changes made since the document was last opened or saved.
  void OpenDocument();
  // Open once the file is chosen: the document, or "Can't open file".
  void OpenFile(const std::string& path);
  // A dropped document, once any changes are settled.
  void OpenDroppedDocument(const std::string& path);
  void SaveDocument();
  void SaveDocumentAs();
  void Exit();
  void ShowReadme();
  void ShowAbout();
  // The automatic choice of the move type, then Calculate.
  void ChooseMoveType();
  // Shows the plot window, then Calculate, which says in the plot rather than
  // in a message box when there are too few positions. The plot follows
  // every Calculate, names the subfile it was drawn from, and says so while
  // the shown subfile, its data or the options differ from what it shows.
  void ShowPlot();
  // Asks for a file name and writes the plot there in the format it asks for.
  void SavePlotImage();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  // A menu item named for tests and tools, running the command; its shortcut
  // works exactly while it is enabled.
  template <class Command>
  QAction* AddAction(QMenu& menu, const QString& caption, const char* name, Command command,
                     const QKeySequence& shortcut = {});
  void SetTabOrder();
  void CreateMotionMenuItems();
  QAction* AddOption(QMenu& menu, const QString& caption, const char* key);
  // The submenu of the three ways the positions may have been written down.
  void AddRecordingChoice(QMenu& options);
  void SetGridHeaders();
  // Changes typed, pasted or dropped into the memo.
  void NoteMemoEdited();
  // The document's shown subfile, its place in the document and its name.
  void ShowCurrentSubfile();
  FitOptions ChosenFitOptions() const;
  PositionReading ChosenReading() const;
  // The memo's positions as the options read them; with decimals, the
  // locale's separator stands for "." inside a number.
  Positions ReadShownPositions(const std::string& text) const;
  std::string AxisLetter() const;

  enum class ShortData { kMessage, kPlotOnly };
  // Calculate, telling too few positions in the message box or only in the plot.
  std::optional<std::string> CalculateReporting(ShortData report);
  void FillGrid(const Positions& positions, const StepSeries& steps);
  // Runs only on the user's choice, never when a subfile is shown.
  void StoreChosenMoveType();
  // With changes, asks "Save changes to NAME?"; false when the command is to
  // stop: Cancel, or a save that failed or was cancelled.
  bool SettleChanges();
  // The memo's text as the document is to store it, after telling of what
  // storing it will cut (once for each such text).
  std::string ShownText();
  // Shows what is wrong with the bytes of a data text; false when nothing is.
  bool TellFlaw(std::string_view bytes);
  void ReportFailedSave(std::string_view message);

  // What the plot was drawn from.
  struct PlotSource {
    int numbering;
    int32_t subfile;
    std::string text;
    StoredMoveType move;
    FitMethod method;
    Recording recorded;
    PositionReading reading;
  };
  bool PlotShown() const;
  // From the plot library, placed beside this window and taking its
  // shortcuts; false, after a message, when the library cannot be loaded.
  bool CreatePlotWindow();
  // The plot of the shown subfile as the last Calculate made it.
  void DrawPlot(const FitPlot& plot);
  std::string PlotHeading() const;
  bool PlotIsCurrent() const;
  // The hint and the window's title, after anything the plot depends on.
  void UpdatePlotHint();

  RadioGroup* move_type_group_ = nullptr;
  RadioGroup* axis_group_ = nullptr;
  ReadOnlyEdit* velocity_box_ = nullptr;
  ReadOnlyEdit* friction_box_ = nullptr;
  ReadOnlyEdit* accel_box_ = nullptr;
  ReadOnlyEdit* subfile_number_box_ = nullptr;
  Memo* data_memo_ = nullptr;
  StringGrid* step_grid_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QPushButton* previous_button_ = nullptr;
  QPushButton* next_button_ = nullptr;
  QAction* next_subfile_action_ = nullptr;
  QAction* previous_subfile_action_ = nullptr;
  QAction* best_fit_action_ = nullptr;
  QAction* decimal_positions_action_ = nullptr;
  QAction* time_trigger_action_ = nullptr;
  QActionGroup* recording_group_ = nullptr;  // one action per Recording, in its order
  PlotWindow* plot_window_ = nullptr;        // made by the first Plot, owned by this window
  std::optional<PlotSource> plot_source_;
  bool memo_edited_since_plot_ = false;
  // Changes when a subfile's number may name another subfile: Open, Delete.
  int subfile_numbering_ = 0;

  MessageBox& messages_;
  FileDialogs& dialogs_;
  TextWindow* code_window_ = nullptr;
  TextWindow* readme_window_ = nullptr;

  Document document_;
  std::string flawed_text_told_;  // the last text TellFlaw spoke of
};

}  // namespace kestrum
