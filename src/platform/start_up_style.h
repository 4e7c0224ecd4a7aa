// The application's style: the platform's own, but with nothing at start-up
// that reads an image through Qt's image reader, which loads every
// image-format plugin (Qt Svg among them) to ask each whether it reads the
// file. With Fusion the menu bar's overflow button gets its icon when it is
// first painted (it shows only when the menu bar is too narrow), and a group
// box frame, drawn from a picture, reads it as PNG without asking.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace kestrum {

class StartUpStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable QPixmap group_box_frame_;
};

}  // namespace kestrum
