#include "platform/radio_group.h"

#include <QGridLayout>

#include <algorithm>

namespace kestrum {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent), Group(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 0, 4, 0);
  layout->setSpacing(0);
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    // Ids from 0: Qt would number them from -2.
    Group->addButton(item, i);
    layout->addWidget(item, i % rows, i / rows);
    Items.push_back(item);
  }
  connect(Group, &QButtonGroup::idClicked, this, [this] {
    UpdateTabStop();
    emit Click();
  });
  UpdateTabStop();
}

int32_t TRadioGroup::ItemIndex() const {
  const int checked = Group->checkedId();
  return checked >= 0 ? checked : UnselectedIndex;
}

void TRadioGroup::SetItemIndex(int32_t index) {
  UnselectedIndex = index;
  if (index >= 0 && index < ItemCount()) {
    Items[index]->setChecked(true);
  } else if (QAbstractButton* checked = Group->checkedButton()) {
    // An exclusive group refuses to uncheck its last checked button.
    Group->setExclusive(false);
    checked->setChecked(false);
    Group->setExclusive(true);
  }
  UpdateTabStop();
}

QRadioButton* TRadioGroup::Item(int index) const { return Items.at(index); }

// Tab stops at the selected item only (the first when none is), as one
// control, not once per item.
void TRadioGroup::UpdateTabStop() {
  const int stop = std::max(Group->checkedId(), 0);
  for (int i = 0; i < ItemCount(); ++i) {
    Items[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace kestrum
