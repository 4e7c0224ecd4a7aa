// Reading a positions file from a file or a pipe without trusting its size
// fields: the start is checked before anything else is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/subfile.h"

namespace kestrum {

enum class InputResult { kRead, kRefused, kTooLong };

// A regular file is read up to the size it had when this began, however it
// grows; anything else (a pipe) up to pipe_limit bytes, kTooLong beyond.
// kRefused when it cannot be read or is not a sound positions file.
InputResult ReadPositionsFrom(int fd, std::size_t pipe_limit, std::vector<Subfile>& subfiles);

// The same reading giving the bytes of the sound file, for a walk of its
// records in place.
InputResult ReadPositionsBytesFrom(int fd, std::size_t pipe_limit, std::string& bytes);

// The subfiles of the regular file at path; empty when it is something else
// (opening a FIFO cannot block), cannot be read or is not sound.
std::optional<std::vector<Subfile>> ReadPositionsFileAt(const std::string& path);

}  // namespace kestrum
