#pragma once

#include <cstddef>
#include <string>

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

// Reads until size bytes are in or the file ends. Returns the bytes read, or -1 on error.
long ReadFully(int descriptor, void* buffer, std::size_t size);
// Writes all size bytes, resuming after partial writes and interruptions.
bool WriteFully(int descriptor, const void* buffer, std::size_t size);

} // namespace mavo
