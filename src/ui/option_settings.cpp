#include "ui/option_settings.h"

#include <QSettings>

namespace kestrum {
namespace {

// Named here rather than by the application object, so tests and benchmarks
// read and write the program's own file.
QSettings ProgramSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kestrum"),
                   QStringLiteral("kestrum"));
}

QString OptionKey(const char* key) { return QStringLiteral("Options/") + QLatin1String(key); }

}  // namespace

bool ReadOption(const char* key) { return ProgramSettings().value(OptionKey(key), false).toBool(); }

void WriteOption(const char* key, bool on) { ProgramSettings().setValue(OptionKey(key), on); }

std::string ReadChoice(const char* key, std::string_view unset) {
  const QVariant value = ProgramSettings().value(OptionKey(key));
  if (!value.isValid()) return std::string(unset);
  return value.toString().toStdString();
}

void WriteChoice(const char* key, std::string_view choice) {
  ProgramSettings().setValue(
      OptionKey(key), QString::fromLatin1(choice.data(), static_cast<qsizetype>(choice.size())));
}

}  // namespace kestrum
