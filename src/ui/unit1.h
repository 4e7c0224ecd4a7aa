// The main window: data memo, move type and axis, results, step grid and the
// document of subfiles.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include <cstdint>
#include <span>
#include <string>

#include "document/file_names.h"
#include "document/subfile_editor.h"
#include "document/subfile_set.h"
#include "motion/motion_fit.h"
#include "platform/file_dialogs.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/radio_group.h"
#include "platform/read_only_edit.h"
#include "platform/string_grid.h"

namespace kestrum {

class TForm2;
class TForm3;

class TForm1 : public QMainWindow, public TSubfileEditor {
 public:
  // Runs FormCreate; without "kestrum.ini" the application is terminated.
  TForm1(TMessageBox& messages, TFileDialogs& dialogs);

  // The code and readme windows, created after this one.
  void SetTextWindows(TForm3& form3, TForm2& form2);

  TRadioGroup* RG1;
  TRadioGroup* RG2;
  TReadOnlyEdit* EditVel;
  TReadOnlyEdit* EditFriction;
  TReadOnlyEdit* EditAccel;
  TReadOnlyEdit* EditSubfile;
  TMemo* Memo1;
  TStringGrid* SG1;
  QPushButton* Calculate;
  QPushButton* Previous;
  QPushButton* Next;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;

  QMenuBar* MainMenu2;
  QMenu* File;
  QMenu* Actions1;
  QMenu* Subfile1;
  QMenu* Help1;
  QAction* Open3;
  QAction* Save3;
  QAction* SaveAs1;
  QAction* Exit1;
  QAction* Calculate1;
  QAction* Viewmugencode1;
  QAction* AddNew1;
  QAction* Delete1;
  QAction* Next1;
  QAction* Previous1;
  QAction* readme1;
  QAction* About1;

  // The document and the results of the last fit.
  TFileNames Names;
  int32_t PositionCount = 0;
  TSubfileSet Document;
  float Velocity = 0;
  float Friction = 0;
  float Accel = 0;

  void StartClick();
  void ViewCodeClick();
  void NextClick();
  void Next1Click();
  void PreviousClick();
  void Previous1Click();
  void AddNew1Click();
  void Delete1Click();
  void RG1Click();
  void OpenClick();
  // Open once the file is chosen: the document, or "Can't open file".
  void OpenFile(const std::string& path);
  void SaveClick();
  void SaveAsClick();
  void Exit1Click();
  void readme1Click();
  void About1Click();

  // TSubfileEditor
  std::string MemoText() const override;
  void SetMemoText(const std::string& text) override;
  int32_t MoveTypeItem() const override;
  void SetMoveTypeItem(int32_t item) override;
  void SetNextEnabled(bool enabled) override;
  void SetPreviousEnabled(bool enabled) override;
  void SetAddNewEnabled(bool enabled) override;
  void SetSubfileNumber(const std::string& text) override;
  void SetCaption(const std::string& caption) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void NameControls();
  void SetTabOrder();
  void FormCreate();
  void FormClose();
  // Calculate; false when there were too few positions for the move type.
  bool Calculation();
  void FillGrid(std::span<const int32_t> positions, const TMotionFit& fit);

  TMessageBox& Messages;
  TFileDialogs& Dialogs;
  TForm3* Form3 = nullptr;
  TForm2* Form2 = nullptr;
};

}  // namespace kestrum
