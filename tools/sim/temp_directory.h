#pragma once

#include <filesystem>
#include <string_view>

namespace mavo::sim {

// A new, empty directory with a unique name under the system's temporary directory,
// removed with everything in it when this object goes.
class TemporaryDirectory {
public:
    // Throws std::system_error when the directory cannot be made.
    explicit TemporaryDirectory(std::string_view prefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace mavo::sim
