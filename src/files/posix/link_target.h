// The file a save writes when its path names a symbolic link.
#pragma once

#include <optional>
#include <string>

namespace kestrum {

// The path with every symbolic link in its last component followed, also one
// that names a file not there yet; empty on a loop of links or a link that
// cannot be read.
std::optional<std::string> FollowLinks(std::string path);

}  // namespace kestrum
