// Reading an .adp document from a file or a pipe without trusting its size
// fields: the start is checked before anything else is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/adp_contents.h"
#include "document/subfile.h"
#include "files/file_stamp.h"
#include "files/input_file.h"

namespace kestrum {

// The largest document read or written. The format's own bound is 2 GiB
// (its lengths are signed 32-bit), but a document is read whole and then
// decoded, so a sane one keeps opening it within about half a GiB of memory,
// and a file of larger apparent size (a sparse one) is refused at once. A
// data text at its own limit (64 MiB, twice that once its lines end in
// CR LF) still fits.
inline constexpr std::uint64_t kAdpSizeLimit = std::uint64_t{256} << 20;

// A sound document, its bytes read into one block: a regular file up to the
// size it had when opened, however it grows, kTooLong above kAdpSizeLimit
// before anything is read; anything else (a pipe) up to stream_limit bytes,
// kTooLong beyond. kRefused when it cannot be read or is not sound.
InputStatus ReadAdpContentsFrom(InputFile& input, std::size_t stream_limit, AdpContents& contents);

// The same reading giving the subfiles.
InputStatus ReadAdpFrom(InputFile& input, std::size_t stream_limit, std::vector<Subfile>& subfiles);

// The subfiles of the regular file at path, and its stamp when it was
// opened; kRefused when it is something else (opening a FIFO cannot block),
// cannot be read or is not sound, kTooLong above kAdpSizeLimit.
InputStatus ReadAdpFile(const std::string& path, std::vector<Subfile>& subfiles, FileStamp& stamp);
// The same, the subfiles alone; empty on any refusal.
std::optional<std::vector<Subfile>> ReadAdpFile(const std::string& path);

}  // namespace kestrum
