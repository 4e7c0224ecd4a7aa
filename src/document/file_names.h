// How the name chosen in the Save As dialog becomes the saved file's path.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// The last component (after the last '/' or '\\', else after a colon in
// second place) contains a dot and is not "." or "..".
bool HasExtension(std::string_view path);
// The path, with ".adp" appended when it has no extension.
std::string SaveAsPath(std::string_view chosen);

}  // namespace kestrum
