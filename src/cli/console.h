// Standard output and error, as bytes. Every failure of standard output is
// seen: a full disk, a closed pipe.
#pragma once

#include <string_view>

namespace kestrum::cli {

// Gives standard output a 64 KiB buffer, unless it is a terminal, which keeps
// its line buffering: a whole document's output then leaves in few writes.
// Called before anything is written.
void BufferStandardOutput();

// Writes the bytes unchanged to standard output, unless a write has failed before.
void Print(std::string_view bytes);

// Writes the text, the detail (a file name, most often) with its control
// characters escaped as ShownFileName escapes them, and a newline to
// standard error.
void Complain(std::string_view text, std::string_view detail = {});

// Tells CloseStandardOutput that the run saved the document at path.
void NoteSavedDocument(std::string_view path);

// Flushes and closes standard output. The status of the run, or, when any
// write failed, kExitFailure after "kestrum-cli: write error: REASON". A run
// that saved a document keeps its status, and the message says so: "...:
// REASON; the document was saved: PATH".
int CloseStandardOutput(int status);

}  // namespace kestrum::cli
