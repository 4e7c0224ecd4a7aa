// Reading an .adp document from a file or a pipe without trusting its size
// fields: the start is checked before anything else is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/adp_contents.h"
#include "document/subfile.h"
#include "files/input_file.h"

namespace kestrum {

// A sound document, its bytes read into one block: a regular file up to the
// size it had when opened, however it grows; anything else (a pipe) up to
// stream_limit bytes, kTooLong beyond. kRefused when it cannot be read or is
// not sound.
InputStatus ReadAdpContentsFrom(InputFile& input, std::size_t stream_limit,
                                AdpContents& contents);

// The same reading giving the subfiles.
InputStatus ReadAdpFrom(InputFile& input, std::size_t stream_limit,
                        std::vector<Subfile>& subfiles);

// The subfiles of the regular file at path; empty when it is something else
// (opening a FIFO cannot block), cannot be read or is not sound.
std::optional<std::vector<Subfile>> ReadAdpFile(const std::string& path);

}  // namespace kestrum
