#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace mavo {

// An open file descriptor that is closed on every path out of its scope.
class PosixFile {
public:
    PosixFile() = default;
    explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
    ~PosixFile();
    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&& other) noexcept;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    // Closes now and says whether the close succeeded (it can report a failed write).
    bool Close();

private:
    int descriptor_ = -1;
};

// Opens path (links followed) with the given flags only when it is a regular file, and
// without blocking on the way: a FIFO, a device or a socket under that name is refused
// before anything reads or writes it. On failure the handle is closed and error tells
// why: the errno of the failed call, or NotARegularFile().
PosixFile OpenRegularFile(const std::string& path, int flags, std::error_code& error);
// The error of a name that exists but is not a regular file (nor a directory).
std::error_code NotARegularFile();

// errno after a call that failed, or EIO where the call left none (a short write).
int LastErrno();

// Reads until size bytes are in or the file ends. Returns the bytes read, or -1 on error.
long ReadFully(int descriptor, void* buffer, std::size_t size);
// Writes all size bytes, resuming after partial writes and interruptions.
bool WriteFully(int descriptor, const void* buffer, std::size_t size);

} // namespace mavo
