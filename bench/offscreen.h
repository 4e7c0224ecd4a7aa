// Benchmarks of the windows run headless unless the caller chose a platform.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace kestrum {

// Before the application object is made, which reads the variable.
inline void UseOffscreenByDefault() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  }
}

}  // namespace kestrum
