// main() for a QtTest test object that runs inside the program's own
// application object, titled as the program titles it.
#pragma once

#include <QTest>

#include <string>

#include "kestrum/version.h"
#include "platform/application.h"
#include "support/recorded_messages.h"

namespace kestrum {

// The program's title followed by the suffix, as windows and boxes show it.
inline QString ProgramTitle(const char* suffix) {
  return QString::fromLatin1(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size())) +
         QLatin1String(suffix);
}

}  // namespace kestrum

#define KESTRUM_TEST_MAIN(TestObject)                          \
  int main(int argc, char** argv) {                            \
    kestrum::RecordedMessages errors;                          \
    kestrum::Application application(argc, argv, errors);      \
    application.SetTitle(std::string(kestrum::kProgramTitle)); \
    TestObject test;                                           \
    return QTest::qExec(&test, argc, argv);                    \
  }
