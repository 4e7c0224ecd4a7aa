#include "ui/program.h"

#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace kestrum {

void RunProgram(TApplication& application, TMessageBox& messages, TFileDialogs& dialogs) {
  application.Title = "Kestrum 1.5";
  TForm1 form1(messages, dialogs);
  TForm3 form3;
  TForm2 form2;
  form1.SetTextWindows(form3, form2);
  application.Run(form1);
}

}  // namespace kestrum
