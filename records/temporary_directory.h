#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mavo {

// A new, empty directory with a unique name under the system's temporary directory,
// removed with everything in it when this object goes.
class TemporaryDirectory {
public:
    // Throws std::system_error when the directory cannot be made.
    explicit TemporaryDirectory(std::string_view prefix = "mavo-");
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The directory as the records functions take it: with its trailing '/'.
    std::string Dir() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

} // namespace mavo
