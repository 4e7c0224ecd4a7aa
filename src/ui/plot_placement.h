// Where the plot window goes: beside the main window, where the screen allows.
#pragma once

#include <QRect>
#include <QSize>

namespace kestrum {

// Outer rectangles, frames included. The plot window goes to the right of the
// main window, else to its left, below or above it, in the first room that
// holds it at its preferred size; else in the largest room that holds it at
// least at its least size, shrunk to the room; else, at its preferred size,
// against the screen's edge on the side with more room, where it covers as
// little of the main window as it can. Beside it, it is level with the main
// window's top (or left edge) where the screen allows.
QRect PlotWindowPlace(const QRect& screen, const QRect& main_window, const QSize& preferred,
                      const QSize& least);

}  // namespace kestrum
