#include "platform/frame_placement.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace kestrum {
namespace {

QMargins FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr && window.isVisible() ? handle->frameMargins() : QMargins();
}

}  // namespace

FramePlacement::FramePlacement(QWidget& window, OuterRule outer)
    : QObject(&window), window_(window), outer_(std::move(outer)) {
  window.installEventFilter(this);
  Place(KnownFrame());
}

QMargins FramePlacement::KnownFrame() const {
  if (own_frame_) return *own_frame_;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const QMargins frame = FrameOf(*other);
    if (other != &window_ && !frame.isNull()) return frame;
  }
  return {};
}

void FramePlacement::Place(const QMargins& frame) {
  placed_with_ = frame;
  // The client area's rectangle: the window manager puts the frame around it.
  window_.setGeometry(outer_(frame).marginsRemoved(frame));
}

// Show comes before the window is mapped. The window manager frames it before
// mapping it, and the frame is known by the window's first expose; it may also
// change the frame later with a move.
bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
  QWindow* handle = window_.windowHandle();
  if (watched == &window_ && event->type() == QEvent::Show) {
    if (handle != nullptr) handle->installEventFilter(this);
    Place(KnownFrame());
  } else if ((watched == &window_ && event->type() == QEvent::Move) ||
             (watched == handle && event->type() == QEvent::Expose)) {
    const QMargins frame = FrameOf(window_);
    if (!frame.isNull()) own_frame_ = frame;
    if (!frame.isNull() && frame != placed_with_) Place(frame);
  }
  return false;
}

}  // namespace kestrum
