/*
 * Creates the three forms, runs the event loop on the first and shows any exception that gets out.
 */
#include "ui/program.h"

#include <QTimer>

#include <exception>

#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace kestrum {

namespace {

void CreateFormsAndRun(TApplication& application, TMessageBox& messages, TFileDialogs& dialogs,
                       const std::optional<std::string>& document) {
  application.Title = "Kestrum 1.5";
  TForm1 form1(messages, dialogs);
  TForm3 form3;
  TForm2 form2;
  form1.SetTextWindows(form3, form2);
  // The timer fires from the event loop, so the file is opened after Run has started; the lambda
  // holds its own copy of the path.
  if (document) QTimer::singleShot(0, &form1, [&form1, path = *document] { form1.OpenFile(path); });
  application.Run(form1);
}

}  // namespace

// The forms are already destroyed when an exception is shown.
void RunProgram(TApplication& application, TMessageBox& messages, TFileDialogs& dialogs,
                const std::optional<std::string>& document) {
  try {
    CreateFormsAndRun(application, messages, dialogs, document);
  } catch (const std::exception& error) {
    application.ShowException(error);
  } catch (...) {
    application.ShowException();
  }
}

}  // namespace kestrum
