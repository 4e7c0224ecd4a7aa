#include "ui/plot_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestrum {
namespace {

// The room on one side of the main window, and where a window of a given size
// stands in it.
struct Room {
  QRect area;
  bool beside_horizontally;  // right or left: level with the main window's top
  bool before;               // left or above: against the main window's far side
};

int Clamped(int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); }

QRect PlaceIn(const Room& room, const QSize& size, const QRect& main_window) {
  const QRect& area = room.area;
  QPoint corner;
  if (room.beside_horizontally) {
    corner.setX(room.before ? area.left() + area.width() - size.width() : area.left());
    corner.setY(Clamped(main_window.top(), area.top(), area.top() + area.height() - size.height()));
  } else {
    corner.setY(room.before ? area.top() + area.height() - size.height() : area.top());
    corner.setX(Clamped(main_window.left(), area.left(), area.left() + area.width() - size.width()));
  }
  return {corner, size};
}

}  // namespace

QRect PlotWindowPlace(const QRect& screen, const QRect& main_window, const QSize& preferred,
                      const QSize& least) {
  const QRect main = main_window.intersected(screen);
  const int right_width = screen.left() + screen.width() - (main.left() + main.width());
  const int left_width = main.left() - screen.left();
  const std::array<Room, 4> rooms = {{
      {{main.left() + main.width(), screen.top(), right_width, screen.height()}, true, false},
      {{screen.left(), screen.top(), left_width, screen.height()}, true, true},
      {{screen.left(), main.top() + main.height(), screen.width(),
        screen.top() + screen.height() - (main.top() + main.height())},
       false, false},
      {{screen.left(), screen.top(), screen.width(), main.top() - screen.top()}, false, true},
  }};
  std::optional<QRect> largest;
  for (const Room& room : rooms) {
    const QSize size = preferred.boundedTo(room.area.size());
    if (size == preferred) return PlaceIn(room, size, main);
    const bool usable = size.width() >= least.width() && size.height() >= least.height();
    if (usable && (!largest || size.width() * size.height() >
                                   largest->width() * largest->height())) {
      largest = PlaceIn(room, size, main);
    }
  }
  if (largest) return *largest;
  const QSize size = preferred.boundedTo(screen.size());
  const int x = right_width >= left_width ? screen.left() + screen.width() - size.width()
                                          : screen.left();
  const int y = Clamped(main.top(), screen.top(), screen.top() + screen.height() - size.height());
  return {QPoint(x, y), size};
}

}  // namespace kestrum
