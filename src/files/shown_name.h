// File names as messages show them.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// The name with each byte of a control character written as \xHH (two
// uppercase hex digits): C0 controls, DEL, and the UTF-8 form of the C1
// controls (U+0080 to U+009F). A name so cannot move a terminal's cursor,
// change its colours or end a message's line. Everything else is kept.
std::string ShownFileName(std::string_view name);

}  // namespace kestrum
