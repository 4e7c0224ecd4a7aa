/*
 * Builds the modal readme window around one read-only memo, whose starting text stays until the
 * Help command sets the text it has read.
 */
#include "ui/unit2.h"

namespace kestrum {

TForm2::TForm2() : TModalWindow(QStringLiteral("Readme"), {200, 108, 435, 300}) {
  setObjectName(QStringLiteral("Form2"));
  Memo1 = new TMemo(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 16, 393, 225);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->SetText("Memo1");
}

}  // namespace kestrum
