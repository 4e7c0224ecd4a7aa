// A captioned group of radio buttons with a selected item index.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

namespace kestrum {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // Items fill the columns top to bottom, left to right.
  RadioGroup(const QString& caption, const QStringList& items, int columns,
             QWidget* parent = nullptr);

  // The selected item, -1 when none is.
  int ItemIndex() const;
  // A value outside the items selects none. Emits no ItemChosen.
  void SetItemIndex(int index);

  QRadioButton* Item(int index) const;
  int ItemCount() const { return static_cast<int>(items_.size()); }

 signals:
  // Only when the user chooses an item.
  void ItemChosen();

 private:
  void UpdateTabStop();

  QButtonGroup* group_;
  std::vector<QRadioButton*> items_;
};

}  // namespace kestrum
