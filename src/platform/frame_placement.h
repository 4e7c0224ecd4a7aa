// Places a top-level window by its outer rectangle, the window manager's
// frame included.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace kestrum {

// The frame is known only once a window manager has framed the shown window.
// Each showing is placed with the best frame known before it (the window's
// own from an earlier showing, else that of another shown window of the
// program), and placed again as soon as its own frame turns out different.
class FramePlacement : public QObject {
 public:
  // From the frame's margins to the outer rectangle on the screen.
  using OuterRule = std::function<QRect(const QMargins& frame)>;

  FramePlacement(QWidget& window, OuterRule outer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(const QMargins& frame);
  QMargins KnownFrame() const;

  QWidget& window_;
  OuterRule outer_;
  std::optional<QMargins> own_frame_;
  QMargins placed_with_;
};

}  // namespace kestrum
