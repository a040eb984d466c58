#include "records/file_replacement.h"

#include "records/posix_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mavo {

namespace {

// A temporary of NAME is ".NAME-rewrite-" with twelve random letters and digits and ".tmp":
// hidden, and a name that no person gives a file, so that clearing stale temporaries never
// takes a file of the player's own (a "NAME.backup" beside it, say).
constexpr std::string_view TemporaryAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view TemporaryInfix = "-rewrite-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryRandomLength = 12;

std::string DirectoryOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

// Makes what was linked or renamed into the directory survive a crash. Failing here
// loses nothing that a reader sees now, so it is not treated as a failure.
void SyncDirectoryOf(const std::string& path) {
    PosixFile directory(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        ::fsync(directory.Descriptor());
}

int WriteAndSync(int descriptor, const void* bytes, std::size_t size) {
    errno = 0;
    if (!WriteFully(descriptor, bytes, size))
        return LastErrno();
    return ::fsync(descriptor) == 0 ? 0 : LastErrno();
}

// A file in path's directory that has no name yet, or none where the file system has
// no such files.
PosixFile OpenUnnamedBeside(const std::string& path, mode_t mode) {
    return PosixFile(::open(DirectoryOf(path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
}

// Gives an unnamed file a name, through its /proc entry as an unprivileged process must.
int LinkUnnamed(int descriptor, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
               ? 0
               : LastErrno();
}

std::string RandomTemporaryName(const std::string& path) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, TemporaryAlphabet.size() - 1);
    std::string randomPart;
    for (std::size_t k = 0; k < TemporaryRandomLength; ++k)
        randomPart += TemporaryAlphabet[pick(random)];
    return TemporaryPathOf(path, randomPart);
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view base) {
    const std::size_t prefix = 1 + base.size() + TemporaryInfix.size();
    if (entry.size() != prefix + TemporaryRandomLength + TemporarySuffix.size() ||
        entry[0] != '.' || entry.substr(1, base.size()) != base ||
        entry.substr(1 + base.size(), TemporaryInfix.size()) != TemporaryInfix ||
        !entry.ends_with(TemporarySuffix))
        return false;
    return entry.substr(prefix, TemporaryRandomLength).find_first_not_of(TemporaryAlphabet) ==
           std::string_view::npos;
}

// A new named temporary beside path, for where an unnamed file cannot be linked.
PosixFile CreateNamedTemporary(const std::string& path, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = RandomTemporaryName(path);
        PosixFile file(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (file.IsOpen() || errno != EEXIST)
            return file;
    }
    return PosixFile();
}

} // namespace

std::string TemporaryPathOf(const std::string& path, std::string_view randomPart) {
    const std::filesystem::path file(path);
    std::string name = (file.parent_path() / ("." + file.filename().string())).string();
    name += TemporaryInfix;
    name += randomPart;
    name += TemporarySuffix;
    return name;
}

int CreateWithContent(const std::string& path, const void* bytes, std::size_t size, mode_t mode) {
    // Complete before it has a name, so a half-written file never stands as the records.
    if (PosixFile unnamed = OpenUnnamedBeside(path, mode); unnamed.IsOpen()) {
        if (const int error = WriteAndSync(unnamed.Descriptor(), bytes, size))
            return error;
        const int error = LinkUnnamed(unnamed.Descriptor(), path);
        if (error == 0)
            SyncDirectoryOf(path);
        // EEXIST: something of that name appeared meanwhile; it is left alone.
        if (error == 0 || error == EEXIST)
            return error;
    }
    PosixFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.IsOpen())
        return LastErrno();
    int error = WriteAndSync(file.Descriptor(), bytes, size);
    if (error == 0 && !file.Close())
        error = LastErrno();
    // A half-written file would count as existing at every later start; remove it.
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

ReplaceOutcome ReplaceWithContent(const std::string& path, const void* bytes, std::size_t size,
                                  mode_t mode) {
    RemoveStaleTemporaries(path);
    std::string temporaryName;
    PosixFile temporary = OpenUnnamedBeside(path, 0600);
    if (temporary.IsOpen()) {
        ::flock(temporary.Descriptor(), LOCK_EX);
        ::fchmod(temporary.Descriptor(), mode & 07777);
        if (const int error = WriteAndSync(temporary.Descriptor(), bytes, size))
            return {error, true};
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            temporaryName = RandomTemporaryName(path);
            error = LinkUnnamed(temporary.Descriptor(), temporaryName);
        }
        if (error != 0) {
            // No link to an unnamed file here (no /proc): a named temporary instead.
            temporary.Close();
            temporaryName.clear();
        }
    }
    if (!temporary.IsOpen()) {
        temporary = CreateNamedTemporary(path, temporaryName);
        if (!temporary.IsOpen())
            return {LastErrno(), false};
        ::flock(temporary.Descriptor(), LOCK_EX);
        // The file is made private to its owner; keep the permissions the file had.
        ::fchmod(temporary.Descriptor(), mode & 07777);
        if (const int error = WriteAndSync(temporary.Descriptor(), bytes, size)) {
            ::unlink(temporaryName.c_str());
            return {error, true};
        }
    }
    // The lock is held until the rename is done, so no other rewrite takes the named
    // temporary for one left behind.
    if (::rename(temporaryName.c_str(), path.c_str()) != 0) {
        const int error = LastErrno();
        ::unlink(temporaryName.c_str());
        return {error, true};
    }
    temporary.Close();
    SyncDirectoryOf(path);
    return {0, true};
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    const std::string base = std::filesystem::path(path).filename().string();
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryNameOf(entry->d_name, base))
            continue;
        const std::string name = directory + '/' + entry->d_name;
        PosixFile candidate(
            ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        // Only a regular file that no live process holds locked, and still the one
        // under that name.
        if (!candidate.IsOpen() || ::fstat(candidate.Descriptor(), &opened) != 0 ||
            !S_ISREG(opened.st_mode) || ::flock(candidate.Descriptor(), LOCK_EX | LOCK_NB) != 0 ||
            ::lstat(name.c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev)
            continue;
        ::unlink(name.c_str());
    }
    ::closedir(listing);
}

} // namespace mavo
