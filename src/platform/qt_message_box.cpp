#include "platform/qt_message_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "platform/application.h"
#include "platform/cp1252.h"

namespace kestrum {
namespace {

// QMessageBox wraps at 500 px at most. A label at least as wide as the text,
// up to half the screen, makes it wrap there instead.
void WrapAtHalfTheScreen(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return;
  const int text_width = label->fontMetrics().size(0, label->text()).width();
  label->setMinimumWidth(std::min(text_width, box.screen()->geometry().width() / 2));
}

// No parent: centred on the screen, modal to the whole application.
void SetUp(QMessageBox& box, std::string_view text, QMessageBox::Icon icon) {
  box.setIcon(icon);
  box.setWindowTitle(Cp1252ToQString(Application::Instance().Title()));
  box.setTextFormat(Qt::PlainText);
  box.setText(Cp1252ToQString(text));
  WrapAtHalfTheScreen(box);
}

void Show(std::string_view text, QMessageBox::Icon icon) {
  QMessageBox box;
  SetUp(box, text, icon);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

void QtMessageBox::ShowMessage(std::string_view text) { Show(text, QMessageBox::NoIcon); }

void QtMessageBox::ShowError(std::string_view text) { Show(text, QMessageBox::Critical); }

Answer QtMessageBox::Ask(std::string_view question) {
  QMessageBox box;
  SetUp(box, question, QMessageBox::NoIcon);
  // Access letters as Qt's standard buttons have them: Alt+Y and Alt+N, or Y
  // and N alone, which the box takes for its buttons' letters.
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == yes) return Answer::kYes;
  if (box.clickedButton() == no) return Answer::kNo;
  return Answer::kCancel;
}

}  // namespace kestrum
