#include <QTest>

#include <string>
#include <vector>

#include "kestrum_test_main.h"
#include "window_fixture.h"

using namespace kestrum;

class TSubfileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowFixture> W;

  TForm1& F() { return *W->Form1; }
  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  // What the window shows of the position in the set.
  void CheckShown(const char* number, const char* memo, bool next, bool previous) {
    QCOMPARE(F().EditSubfile->Text(), std::string(number));
    QCOMPARE(F().Memo1->Text(), std::string(memo));
    QCOMPARE(F().Next->isEnabled(), next);
    QCOMPARE(F().Next1->isEnabled(), next);
    QCOMPARE(F().Previous->isEnabled(), previous);
    QCOMPARE(F().Previous1->isEnabled(), previous);
    QVERIFY(F().AddNew1->isEnabled());
    QVERIFY(F().Delete1->isEnabled());
  }

  // Subfiles "s0", "s1", "s2", with "s2" shown.
  void MakeThree() {
    F().Memo1->SetText("s0");
    F().AddNew1->trigger();
    F().Memo1->SetText("s1");
    F().AddNew1->trigger();
    F().Memo1->SetText("s2");
  }

 private slots:
  void init() { W = std::make_unique<TWindowFixture>(); }
  void cleanup() { W.reset(); }

  void NewDocument() {
    CheckShown("0", "New File", false, false);
    QCOMPARE(F().RG1->ItemIndex(), 0);
    QCOMPARE(F().RG2->ItemIndex(), 0);
    QCOMPARE(F().windowTitle(), QStringLiteral("Kestrum 1.5 : New File"));
  }

  void AddNewStoresAndAppends() {
    F().Memo1->SetText("first");
    Click(F().RG1->Item(2));
    F().AddNew1->trigger();
    CheckShown("1", "New File", false, true);
    QCOMPARE(F().RG1->ItemIndex(), 0);
    Click(F().Previous);
    CheckShown("0", "first", true, false);
    QCOMPARE(F().RG1->ItemIndex(), 2);
  }

  // Add New always appends, whichever subfile is shown.
  void AddNewFromTheFirstOfThree() {
    MakeThree();
    Click(F().Previous);
    Click(F().Previous);
    F().Memo1->SetText("s0 edited");
    F().AddNew1->trigger();
    CheckShown("3", "New File", false, true);
    QCOMPARE(F().Document.Subfiles()[0].text, std::string("s0 edited"));
  }

  void DeleteOneOfThree_data() {
    QTest::addColumn<int>("backs");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("previous");
    QTest::newRow("last") << 0 << "1" << "s1" << false << true;
    QTest::newRow("middle") << 1 << "1" << "s2" << false << true;
    QTest::newRow("first") << 2 << "0" << "s1" << true << false;
  }
  void DeleteOneOfThree() {
    QFETCH(int, backs);
    QFETCH(QString, number);
    QFETCH(QString, memo);
    QFETCH(bool, next);
    QFETCH(bool, previous);
    MakeThree();
    for (int i = 0; i < backs; ++i) F().Previous1->trigger();
    F().Memo1->SetText("typed, then dropped with the subfile");
    F().Delete1->trigger();
    CheckShown(number.toLatin1(), memo.toLatin1(), next, previous);
    QCOMPARE(F().Document.SubfileCount(), 2);
  }

  // The stored text comes back; a clicked move type was stored at once.
  void DeleteTheOnlySubfile() {
    F().Memo1->SetText("typed");
    Click(F().RG1->Item(1));
    F().Delete1->trigger();
    CheckShown("0", "New File", false, false);
    QCOMPARE(F().RG1->ItemIndex(), 1);
  }

  // The buttons are disabled there; the handlers still store and stay.
  void NextOnTheLastStoresAndStays() {
    F().AddNew1->trigger();
    F().Memo1->SetText("kept");
    F().NextClick();
    CheckShown("1", "kept", false, true);
    Click(F().Previous);
    F().Memo1->SetText("first");
    F().PreviousClick();
    CheckShown("0", "first", true, false);
    F().Next1->trigger();
    CheckShown("1", "kept", false, true);
  }

  void SwitchingKeepsAxisResultsAndGrid() {
    F().Memo1->SetText("0\r\n3\r\n8\r\n15");
    Click(F().RG1->Item(1));
    Click(F().RG2->Item(1));
    Click(F().Calculate);
    F().AddNew1->trigger();
    Click(F().Previous);
    F().Delete1->trigger();
    QCOMPARE(F().RG2->ItemIndex(), 1);
    QCOMPARE(F().EditAccel->Text(), std::string("2"));
    QCOMPARE(F().SG1->Cell(0, 4), std::string("15"));
  }

  // Records keep their Index until stored again.
  void IndexIsNotRenumbered() {
    F().AddNew1->trigger();
    F().AddNew1->trigger();
    F().Previous1->trigger();
    F().Previous1->trigger();
    F().Delete1->trigger();
    std::vector<int32_t> indices;
    for (const Subfile& record : F().Document.Subfiles()) indices.push_back(record.index);
    QCOMPARE(indices, (std::vector<int32_t>{1, 2}));
  }
};

KESTRUM_TEST_MAIN(TSubfileTest)
#include "subfile_test.moc"
