// Where the plot window goes: beside the main window where the screen allows,
// else over the part of it that the plot stands in for.
#pragma once

#include <QRect>
#include <QSize>

namespace kestrum {

// Outer rectangles, frames included. The plot window goes to the right of
// the main window, else to its left, below or above it, in the first room
// that holds it at its preferred size, level with the main window's top (or
// left edge) where the screen allows. Without such a room it goes to the
// right of the part of the main window to keep in view, over the rest of it,
// shrunk to the room there but no narrower than its least width; else into
// the largest room beside the main window that holds its least size; else,
// at its preferred size, against the screen's edge on the side with more
// room.
QRect PlotWindowPlace(const QRect& screen, const QRect& main_window, const QRect& kept_in_view,
                      const QSize& preferred, const QSize& least);

}  // namespace kestrum
