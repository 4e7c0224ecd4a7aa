/*
 * Chooses the plot window's rectangle by trying ever less comfortable places in turn. The screen
 * is cut into four rooms around the main window, and the first that holds the preferred size wins.
 * After that come a shrunk window over part of the main window, the largest usable room, and
 * finally the screen's edge. PlaceIn turns a chosen room and size into a position.
 */
#include "ui/plot_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestrum {
namespace {

// The room on one side of a rectangle, and where a window of a given size
// stands in it.
struct Room {
  QRect area;
  bool beside_horizontally;  // right or left: level with the main window's top
  bool before;               // left or above: against the main window's near side
};

// If the limits cross, low wins, which keeps the top or left edge in view.
int Clamped(int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); }

// One past the last pixel, unlike QRect::right(), so that widths come out as plain differences and
// neighbouring rectangles touch without overlap.
int Right(const QRect& rect) { return rect.left() + rect.width(); }
int Bottom(const QRect& rect) { return rect.top() + rect.height(); }

// The window touches the main window's side of the room and is lined up with the main window along
// the other direction, shifted as needed to stay in the room. The size must already fit the area.
QRect PlaceIn(const Room& room, const QSize& size, const QRect& main_window) {
  const QRect& area = room.area;
  QPoint corner;
  if (room.beside_horizontally) {
    corner.setX(room.before ? Right(area) - size.width() : area.left());
    corner.setY(Clamped(main_window.top(), area.top(), Bottom(area) - size.height()));
  } else {
    corner.setY(room.before ? Bottom(area) - size.height() : area.top());
    corner.setX(Clamped(main_window.left(), area.left(), Right(area) - size.width()));
  }
  return {corner, size};
}

QRect RightOf(const QRect& screen, int left) {
  return {left, screen.top(), Right(screen) - left, screen.height()};
}

bool Holds(const QSize& size, const QSize& least) {
  return size.width() >= least.width() && size.height() >= least.height();
}

}  // namespace

QRect PlotWindowPlace(const QRect& screen, const QRect& main_window, const QRect& kept_in_view,
                      const QSize& preferred, const QSize& least) {
  // Clipping a main window that hangs over the screen's edge keeps the rooms beside it from
  // getting a negative size.
  const QRect main = main_window.intersected(screen);
  // The order is the order of preference: right, left, below, above.
  const std::array<Room, 4> rooms = {{
      {RightOf(screen, Right(main)), true, false},
      {{screen.left(), screen.top(), main.left() - screen.left(), screen.height()}, true, true},
      {{screen.left(), Bottom(main), screen.width(), Bottom(screen) - Bottom(main)}, false, false},
      {{screen.left(), screen.top(), screen.width(), main.top() - screen.top()}, false, true},
  }};
  for (const Room& room : rooms) {
    // boundedTo takes the smaller width and height, so equality means that both fit. On a 1920 by
    // 1080 screen, a main window at (100, 100) of 600 by 400 leaves 1220 pixels to its right, and
    // a 640 by 480 plot goes to (700, 100).
    if (preferred.boundedTo(room.area.size()) == preferred) return PlaceIn(room, preferred, main);
  }
  const Room over_the_rest{RightOf(screen, Right(kept_in_view.intersected(screen))), true, false};
  const QSize over_size = preferred.boundedTo(over_the_rest.area.size());
  if (Holds(over_size, least)) return PlaceIn(over_the_rest, over_size, main);
  std::optional<QRect> largest;
  for (const Room& room : rooms) {
    const QSize size = preferred.boundedTo(room.area.size());
    if (Holds(size, least) &&
        (!largest || size.width() * size.height() > largest->width() * largest->height())) {
      largest = PlaceIn(room, size, main);
    }
  }
  if (largest) return *largest;
  const QSize size = preferred.boundedTo(screen.size());
  // Equal room on both sides goes to the right. The plot may cover the main window here.
  const bool right = Right(screen) - Right(main) >= main.left() - screen.left();
  return {QPoint(right ? Right(screen) - size.width() : screen.left(),
                 Clamped(main.top(), screen.top(), Bottom(screen) - size.height())),
          size};
}

}  // namespace kestrum
