/*
 * Sends an event to an object that throws and expects one recorded message, then checks that a
 * terminated application returns from Run with its window hidden. main creates the recorder, hands
 * it to the application and publishes its address, through which init empties it before each test
 * function and data row. The tests share one application, so their order matters.
 */
#include <QTest>
#include <QWidget>

#include <stdexcept>

#include "platform/application.h"
#include "support/recorded_messages.h"

using kestrum::Application;
using kestrum::RecordedMessages;

namespace {

RecordedMessages* recorded_errors = nullptr;

// Throws from its event handler, as a faulty command would.
class Thrower : public QObject {
 public:
  bool throw_standard = true;

 protected:
  // Other event types go to QObject, so that just the User event sent by the test throws.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    if (throw_standard) throw std::runtime_error("Boom");
    throw 42;
  }
};

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { recorded_errors->errors.clear(); }

  void ExceptionsStopAtTheEventLoop_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("shown");
    QTest::newRow("std::exception") << true << QStringLiteral("Boom.");
    QTest::newRow("anything else") << false << QStringLiteral("Unknown exception.");
  }
  void ExceptionsStopAtTheEventLoop() {
    QFETCH(bool, standard);
    QFETCH(QString, shown);
    Thrower thrower;
    thrower.throw_standard = standard;
    QEvent event(QEvent::User);
    // sendEvent delivers before it returns, so the message can be checked at once, with no event
    // loop running.
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(recorded_errors->errors.size(), 1u);
    QCOMPARE(QString::fromStdString(recorded_errors->errors[0]), shown);
  }

  // Last: Terminate is for good.
  void TerminatedRunShowsNothing() {
    QWidget main_window;
    Application::Instance().Terminate();
    Application::Instance().Run(main_window);
    QVERIFY(Application::Instance().Terminated());
    QVERIFY(!main_window.isVisible());
  }
};

int main(int argc, char** argv) {
  RecordedMessages errors;
  recorded_errors = &errors;
  Application application(argc, argv, errors);
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
