// What a file carries besides its bytes, given to the file that replaces it.
#pragma once

#include <sys/stat.h>

namespace kestrum {

// Gives the new file the owner and group, the extended attributes (access
// ACLs among them, and only those the old file has), the file flags a user
// may set (no-dump, no-atime, no-copy-on-write and the like) and the mode of
// the old one. False as soon as any of them cannot be given, as when the
// process may not give a file away: replacing the old file by the new one
// would lose it.
bool CopyMetadata(int old_file, const struct stat& old_info, int new_file);

}  // namespace kestrum
