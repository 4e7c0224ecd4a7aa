#include <QTest>
#include <QWidget>

#include <stdexcept>

#include "platform/application.h"
#include "platform/message_box.h"

using kestrum::TApplication;
using kestrum::TRecordedMessages;

namespace {

TRecordedMessages* Errors = nullptr;

// Throws from its event handler, as a faulty command would.
class TThrower : public QObject {
 public:
  bool ThrowStandard = true;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    if (ThrowStandard) throw std::runtime_error("Boom");
    throw 42;
  }
};

}  // namespace

class TApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { Errors->Errors.clear(); }

  void ExceptionsStopAtTheEventLoop_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("shown");
    QTest::newRow("std::exception") << true << QStringLiteral("Boom.");
    QTest::newRow("anything else") << false << QStringLiteral("Unknown exception.");
  }
  void ExceptionsStopAtTheEventLoop() {
    QFETCH(bool, standard);
    QFETCH(QString, shown);
    TThrower thrower;
    thrower.ThrowStandard = standard;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(Errors->Errors.size(), 1u);
    QCOMPARE(QString::fromStdString(Errors->Errors[0]), shown);
  }

  // Last: Terminate is for good.
  void TerminatedRunShowsNothing() {
    QWidget mainForm;
    TApplication::Instance().Terminate();
    TApplication::Instance().Run(mainForm);
    QVERIFY(TApplication::Instance().Terminated());
    QVERIFY(!mainForm.isVisible());
  }
};

int main(int argc, char** argv) {
  TRecordedMessages errors;
  Errors = &errors;
  TApplication application(argc, argv, errors);
  TApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
