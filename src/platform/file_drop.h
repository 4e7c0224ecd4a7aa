// Takes a file dropped anywhere on a window, also on a child that would take
// the drop itself (a text edit would insert the file's name).
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QMimeData;

namespace kestrum {

class FileDrop : public QObject {
 public:
  // A drop of one local file whose name ends in the suffix (any case) runs
  // open with its path in the file system's encoding, once the drop is over.
  // Drops made on children made later are not taken.
  FileDrop(QWidget& window, QString suffix, std::function<void(const std::string&)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<std::string> DroppedPath(const QMimeData* data) const;

  QString suffix_;
  std::function<void(const std::string&)> open_;
};

}  // namespace kestrum
