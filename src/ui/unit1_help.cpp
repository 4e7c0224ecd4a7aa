// The Help menu.
#include "platform/application.h"
#include "ui/runtime_files.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace kestrum {

void TForm1::readme1Click() {
  const std::optional<std::string> text = ReadRuntimeFile("readme.txt", TApplication::Instance().DataFolder);
  if (!text) {
    Messages.ShowMessage("Can't open file");
    return;
  }
  // The memo shows the text up to its first NUL.
  Form2->Memo1->SetText(*text);
  Form2->ShowModal();
}

void TForm1::About1Click() {
  Messages.ShowMessage(
      "Kestrum 1.5: finds the velocity, acceleration and friction that reproduce a motion, "
      "and writes them as state controllers");
}

}  // namespace kestrum
