#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace mavo {

// Whole-file writes that a reader never sees half done. The content goes to an unnamed
// file in the target's directory (O_TMPFILE) that gets a name only once it is complete on
// disk, so a process killed while writing leaves nothing behind. Where the file system
// has no unnamed files, a named temporary (TemporaryPathOf) stands in; it is locked while it
// is in use, so a later rewrite can tell one left by a killed process from one that
// another process is still writing. Failures come as the errno of the failed call.

// Makes path with the content unless something of that name exists. Returns 0, EEXIST
// then, or the errno of the failure.
int CreateWithContent(const std::string& path, const void* bytes, std::size_t size, mode_t mode);

struct ReplaceOutcome {
    int error = 0;
    // Whether a temporary could be made beside path at all: a directory that takes no
    // new file (read-only) leaves only a rewrite of the file itself.
    bool temporaryMade = false;
};

// Puts a file with the content and the mode in place of path with a rename, clearing
// stale temporaries of path first. On failure path is left as it was and no temporary
// file stays.
ReplaceOutcome ReplaceWithContent(const std::string& path, const void* bytes, std::size_t size,
                                  mode_t mode);

// The name of a temporary of path: ".NAME-rewrite-" + randomPart + ".tmp" beside it, where
// randomPart is twelve letters or digits. No other name is ever taken for a temporary.
std::string TemporaryPathOf(const std::string& path, std::string_view randomPart);

// Removes the temporaries of path (TemporaryPathOf names beside it) that no live process
// holds: those left by a process killed while it was rewriting path. Files of any other
// name are never touched.
void RemoveStaleTemporaries(const std::string& path);

} // namespace mavo
