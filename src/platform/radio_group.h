// A captioned group of radio buttons with a selected item index.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <cstdint>
#include <vector>

namespace kestrum {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // Items fill the columns top to bottom, left to right.
  RadioGroup(const QString& caption, const QStringList& items, int columns,
              QWidget* parent = nullptr);

  // The selected item; with none selected, the value last set (-1, or a
  // stored value outside the items, which so survives being shown and stored).
  int32_t ItemIndex() const;
  // A value outside the items selects none. Emits no ItemChosen.
  void SetItemIndex(int32_t index);

  QRadioButton* Item(int index) const;
  int ItemCount() const { return static_cast<int>(items_.size()); }

 signals:
  // Only when the user chooses an item.
  void ItemChosen();

 private:
  void UpdateTabStop();

  QButtonGroup* group_;
  std::vector<QRadioButton*> items_;
  int32_t unselected_index_ = -1;
};

}  // namespace kestrum
