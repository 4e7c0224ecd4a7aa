#include "platform/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/application.h"
#include "platform/cp1252.h"

namespace kestrum {
namespace {

void Show(std::string_view text, QMessageBox::Icon icon) {
  // No parent: centred on the screen, modal to the whole application.
  QMessageBox box(icon, Cp1252ToQString(Application::Instance().Title()),
                  Cp1252ToQString(text));
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

void QtMessageBox::ShowMessage(std::string_view text) { Show(text, QMessageBox::NoIcon); }

void QtMessageBox::ShowError(std::string_view text) { Show(text, QMessageBox::Critical); }

}  // namespace kestrum
