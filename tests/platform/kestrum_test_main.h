// main() for a QtTest test object that runs inside the program's own
// application object, titled as the program titles it.
#pragma once

#include <QTest>

#include "platform/application.h"
#include "platform/message_box.h"

#define KESTRUM_TEST_MAIN(TestObject)                                  \
  int main(int argc, char** argv) {                                    \
    kestrum::TRecordedMessages errors;                                 \
    kestrum::TApplication application(argc, argv, errors);            \
    application.Title = "Kestrum 1.5";                                 \
    TestObject test;                                                   \
    return QTest::qExec(&test, argc, argv);                            \
  }
