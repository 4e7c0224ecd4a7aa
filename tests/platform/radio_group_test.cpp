/*
 * Checks that a radio group's index and its checked buttons agree, whether set by code, mouse or
 * keyboard. Each test builds its own group and attaches the signal spy after the initial
 * selection, so the spy counts just what follows. Setting the index must stay silent; a user's
 * choice must signal.
 */
#include <QSignalSpy>
#include <QTest>

#include "platform/radio_group.h"
#include "support/kestrum_test_main.h"

using kestrum::RadioGroup;

namespace {

// The caller owns the group, which has no parent; the tests hold it in a unique_ptr.
RadioGroup* NewGroup() {
  return new RadioGroup(QStringLiteral("move type"),
                        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
}

// Looks at the buttons themselves, so two checked at once would show even if ItemIndex looked
// right.
int CheckedCount(const RadioGroup& group) {
  int count = 0;
  for (int i = 0; i < group.ItemCount(); ++i) count += group.Item(i)->isChecked() ? 1 : 0;
  return count;
}

}  // namespace

class RadioGroupTest : public QObject {
  Q_OBJECT

 private slots:
  // A value outside the items checks none.
  void ItemIndexIsTheCheckedItem_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("shown");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 2 << 2;
    QTest::newRow("none") << -1 << -1;
    QTest::newRow("past the items") << 3 << -1;
    QTest::newRow("far past") << 7 << -1;
  }
  void ItemIndexIsTheCheckedItem() {
    QFETCH(int, set);
    QFETCH(int, shown);
    const std::unique_ptr<RadioGroup> group(NewGroup());
    // No row sets 1, so each one has to move the selection away from a checked item.
    group->SetItemIndex(1);
    QSignalSpy clicks(group.get(), &RadioGroup::ItemChosen);
    group->SetItemIndex(set);
    QCOMPARE(group->ItemIndex(), shown);
    QCOMPARE(CheckedCount(*group), shown < 0 ? 0 : 1);
    QCOMPARE(clicks.count(), 0);
  }

  // After showing no item, the items are exclusive again.
  void UserClickSelectsAndSignals() {
    const std::unique_ptr<RadioGroup> group(NewGroup());
    group->show();
    group->SetItemIndex(-1);
    QSignalSpy clicks(group.get(), &RadioGroup::ItemChosen);
    QTest::mouseClick(group->Item(2), Qt::LeftButton);
    QTest::mouseClick(group->Item(0), Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(group->ItemIndex(), 0);
    QCOMPARE(CheckedCount(*group), 1);
  }

  // Arrow keys choose like a click; Tab stops only at the selected item.
  void ArrowKeysChoose() {
    const std::unique_ptr<RadioGroup> group(NewGroup());
    group->show();
    // Key presses and focus need an active window, so wait for it before setting focus.
    QVERIFY(QTest::qWaitForWindowActive(group.get()));
    group->SetItemIndex(0);
    QSignalSpy clicks(group.get(), &RadioGroup::ItemChosen);
    group->Item(0)->setFocus();
    QTest::keyClick(group->Item(0), Qt::Key_Down);
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(clicks.count(), 1);
    // The Tab stop has moved along with the selection: the item left behind takes focus by click
    // alone.
    QCOMPARE(group->Item(1)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(group->Item(0)->focusPolicy(), Qt::ClickFocus);
  }
};

KESTRUM_TEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"
