#include "ui/unit3.h"

namespace kestrum {

TForm3::TForm3() : TModalWindow(QStringLiteral("Mugen code"), {200, 108, 435, 300}) {
  setObjectName(QStringLiteral("Form3"));
  Memo1 = new TMemo(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 8, 401, 249);
  // Tab is typed into the text rather than moving the focus.
  Memo1->setTabChangesFocus(false);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace kestrum
