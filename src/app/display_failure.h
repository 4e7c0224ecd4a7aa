// Qt ends the process with an abort when no platform plugin can start, which
// without a display is the usual case. While one of these lives (around the
// making of the application object) that failure is said in the program's
// own words instead: "kestrum: cannot connect to a display (REASON)" on
// standard error, with REASON Qt's first word on it, and the exit status
// kDisplayFailureStatus, that of a usage error. Qt's other messages of that time are held back and
// written once the application object is made.
#pragma once

namespace kestrum {

inline constexpr int kDisplayFailureStatus = 2;

class DisplayFailureExit {
 public:
  DisplayFailureExit();
  ~DisplayFailureExit();
  DisplayFailureExit(const DisplayFailureExit&) = delete;
  DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

}  // namespace kestrum
