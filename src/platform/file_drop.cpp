/*
 * Filters drag events on the window and on the children that accept drops, ahead of the widgets'
 * own handling. Enter, move and drop all pass the same test of the dragged data, and only a drop
 * schedules the callback.
 */
#include "platform/file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace kestrum {

FileDrop::FileDrop(QWidget& window, QString suffix, std::function<void(const std::string&)> open)
    : QObject(&window), suffix_(std::move(suffix)), open_(std::move(open)) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // The search covers nested children, as they exist now.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(this);
  }
}

std::optional<std::string> FileDrop::DroppedPath(const QMimeData* data) const {
  const QList<QUrl> urls = data != nullptr ? data->urls() : QList<QUrl>();
  if (urls.size() != 1) return std::nullopt;
  const QUrl& url = urls.front();
  if (!url.isLocalFile() || !url.fileName().endsWith(suffix_, Qt::CaseInsensitive)) {
    return std::nullopt;
  }
  return QFile::encodeName(url.toLocalFile()).toStdString();
}

bool FileDrop::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // Qt's drag enter and drag move events derive from QDropEvent, so one cast fits all three.
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<std::string> path = DroppedPath(drop->mimeData());
  // Anything else, such as dragged text, stays with the widget.
  if (!path) return false;
  drop->acceptProposedAction();
  // The command may ask and show messages: not while the drag source waits.
  if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, path] { open_(*path); });
  return true;
}

}  // namespace kestrum
