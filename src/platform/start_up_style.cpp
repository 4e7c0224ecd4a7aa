/*
 * Replaces two pieces of the base style's work with versions that put off or narrow image loading.
 * Toolbar extension icons are wrapped in an engine that fetches the real icon at its first use,
 * and Fusion's group box frame is drawn here from a pixmap read once and kept. Everything else
 * goes to QProxyStyle.
 */
#include "platform/start_up_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace kestrum {
namespace {

// Fusion's group box frame, as Qt 6 draws it: a picture in Qt's resources,
// stretched between 6-pixel borders, below the title.
const QString kGroupBoxFrame =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kGroupBoxTopMargin = 3;

// The style's icon, asked for when it is first painted.
class DeferredIcon : public QIconEngine {
 public:
  DeferredIcon(const QStyle& style, QStyle::StandardPixmap icon) : style_(style), which_(icon) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  // A clone copies the icon if it is already fetched; otherwise it fetches its own.
  QIconEngine* clone() const override { return new DeferredIcon(*this); }

 private:
  const QIcon& Icon() {
    if (icon_.isNull()) icon_ = style_.standardIcon(which_);
    return icon_;
  }

  // Held by reference, so the style must outlive every icon that may still be painted.
  const QStyle& style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
};

bool IsFusion(const QStyle& style) {
  return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QIcon StartUpStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // The base style is passed, not this one: asking this one would return another DeferredIcon,
    // and painting would never end.
    return QIcon(new DeferredIcon(*baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

void StartUpStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox || !IsFusion(*baseStyle())) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A failed read leaves the pixmap null, so the next paint tries again.
  if (group_box_frame_.isNull()) {
    QImageReader reader(kGroupBoxFrame, "png");
    reader.setAutoDetectImageFormat(false);
    group_box_frame_ = QPixmap::fromImage(reader.read());
  }
  // A frame without a title or a check box has no room above it.
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  int top = kGroupBoxTopMargin;
  // A widget that is not a QGroupBox counts as titled. With an indicator of 13 and a font height
  // of 15, top is 3 + 15 = 18; without title and check box it stays 3.
  if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
    top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
  }
  qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                    group_box_frame_);
}

}  // namespace kestrum
