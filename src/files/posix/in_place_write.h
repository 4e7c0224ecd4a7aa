// Writing a file's new bytes over its old ones, for a file that a new file
// put in its place would not fully replace.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "files/safe_file.h"

namespace kestrum {

// Writes the bytes over the file (open for reading and writing, named name
// in folder). First its old bytes are copied beside it, as
// NAME.kestrum-backup-XXXXXXXX, or where the folder refuses that (read-only,
// full) into the user's cache folder ($XDG_CACHE_HOME, else ~/.cache, under
// kestrum/), and synced; then the new bytes are written, the file cut to
// their size and synced, and only then is the copy removed. Termination
// requests wait while the file is overwritten, so only SIGKILL or a crash
// can leave it half written, and then the copy stays. A failed write puts
// the old bytes back and gives false; where they cannot be put back the
// copy stays and kept_copy names it. written is the file once written.
bool WriteInPlace(int folder, const std::string& name, int file, std::string_view bytes,
                  const WriteStep& write, struct stat& written, std::string& kept_copy);

}  // namespace kestrum
