#include "platform/radio_group.h"

#include <QGridLayout>

#include <algorithm>

namespace kestrum {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 0, 4, 0);
  layout->setSpacing(0);
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    // Ids from 0: Qt would number them from -2.
    group_->addButton(item, i);
    layout->addWidget(item, i % rows, i / rows);
    items_.push_back(item);
  }
  connect(group_, &QButtonGroup::idClicked, this, [this] {
    UpdateTabStop();
    emit ItemChosen();
  });
  UpdateTabStop();
}

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < ItemCount()) {
    items_[index]->setChecked(true);
  } else if (QAbstractButton* checked = group_->checkedButton()) {
    // An exclusive group refuses to uncheck its last checked button.
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
  UpdateTabStop();
}

QRadioButton* RadioGroup::Item(int index) const { return items_.at(index); }

// Tab stops at the selected item only (the first when none is), as one
// control, not once per item.
void RadioGroup::UpdateTabStop() {
  const int stop = std::max(group_->checkedId(), 0);
  for (int i = 0; i < ItemCount(); ++i) {
    items_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace kestrum
