/*
 * Wraps POSIX descriptors so that each has one owner, and turns failed calls into error codes.
 * OpenRegularFile checks the file type by name, opens it, then checks the opened descriptor again
 * before handing over the owning handle. The read and write loops borrow a bare descriptor and
 * work from its current position, leaving errno for the caller to collect through LastErrno before
 * another call changes it.
 */
#include "records/posix_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mavo {

PosixFile::~PosixFile() {
    Close();
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far has no other owner, so overwriting it unclosed would leak it.
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

bool PosixFile::Close() {
    if (descriptor_ < 0)
        return true;
    // After close() fails the descriptor is gone all the same; retrying could close
    // a descriptor that another open has reused.
    const bool closed = ::close(std::exchange(descriptor_, -1)) == 0;
    return closed;
}

namespace {

class RecordsFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "records file"; }
    std::string message(int) const override { return "Not a regular file"; }
};

std::error_code ErrorOfLastCall() {
    return {LastErrno(), std::generic_category()};
}

} // namespace

std::error_code NotARegularFile() {
    // An error_code keeps a pointer to its category and categories compare by address, so one
    // static object serves every call.
    static const RecordsFileCategory category;
    // The value must not be 0, which would test as no error.
    return {1, category};
}

int LastErrno() {
    return errno != 0 ? errno : EIO;
}

PosixFile OpenRegularFile(const std::string& path, int flags, std::error_code& error) {
    // Looked at before the open, since opening some devices already does something.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = ErrorOfLastCall();
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        error = {EISDIR, std::generic_category()};
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        error = NotARegularFile();
        return {};
    }
    PosixFile file(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // The name may have been replaced between the look and the open.
    if (!file.IsOpen() || ::fstat(file.Descriptor(), &info) != 0) {
        // Taken before the return, as closing the file there may change errno.
        error = ErrorOfLastCall();
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        error = NotARegularFile();
        return {};
    }
    error.clear();
    return file;
}

// Asked for 100 bytes with 60 left, it reads 60, then 0, and returns 60; callers must compare the
// result with size.
long ReadFully(int descriptor, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(descriptor, bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

bool WriteFully(int descriptor, const void* buffer, std::size_t size) {
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(descriptor, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes may leave errno unset, so callers clear it beforehand to get EIO from
        // LastErrno.
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace mavo
