#include "platform/font_configuration_load.h"

#include <fontconfig/fontconfig.h>

namespace kestrum {

// Fontconfig loads its configuration once per process, also when two threads
// ask at once; the first to finish is kept.
FontConfigurationLoad::FontConfigurationLoad() : thread_([] { FcInit(); }) {}

void FontConfigurationLoad::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kestrum
