// The Options menu's choices in the user's Qt settings. Only a change writes,
// so an installation whose options were never touched has no settings file.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// False when the option was never set.
bool ReadOption(const char* key);
void WriteOption(const char* key, bool on);

// An option of several choices, by name; `unset` when it was never set.
std::string ReadChoice(const char* key, std::string_view unset);
void WriteChoice(const char* key, std::string_view choice);

}  // namespace kestrum
