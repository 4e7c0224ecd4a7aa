// The Options menu's choices in the user's Qt settings. Only a change writes,
// so an installation whose options were never touched has no settings file.
#pragma once

namespace kestrum {

// False when the option was never set.
bool ReadOption(const char* key);
void WriteOption(const char* key, bool on);

}  // namespace kestrum
