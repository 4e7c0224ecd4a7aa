// The font configuration loaded on a thread of its own while the application
// object connects to the display: reading it is most of the time the first
// text of the main window takes, and Qt's font database finds it loaded.
#pragma once

#include <thread>

namespace kestrum {

class FontConfigurationLoad {
 public:
  // Starts the load; made before the application object.
  FontConfigurationLoad();
  // Waits for it, before any window is made; the destructor waits too.
  void Wait();

 private:
  std::jthread thread_;
};

}  // namespace kestrum
