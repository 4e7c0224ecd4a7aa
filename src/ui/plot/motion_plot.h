// What the plot window draws, made by the main window from the core's fit and
// replay: the plot itself fits nothing.
#pragma once

#include <string>
#include <vector>

namespace kestrum {

struct MotionPlot {
  std::vector<double> recorded;  // the recorded position at each step, from step 0
  std::vector<double> replayed;  // the replay of the fitted values at the same steps
  std::string caption;           // move type, method and deviation
};

}  // namespace kestrum
