/*
 * Settles the directory that holds a run's records and checks that it can be used, turning a
 * failure into one std::runtime_error that names the directory.
 */
#include "tools/sim/records_place.h"

#include "records/records_file.h"

#include <exception>
#include <stdexcept>

namespace mavo::sim {

std::string PrepareRecords(const std::optional<std::string>& directory,
                           std::optional<TemporaryDirectory>& temporary) {
    // The caller's optional owns the temporary directory, so it outlives this call.
    std::string dir = directory ? *directory : temporary.emplace("mavo-sim-").Path().string();
    if (dir.back() != '/')
        dir += '/';
    try {
        EnsureRecordsFile(dir);
        CheckRecordsWritable(dir);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot use the records file in " + dir + ": " + error.what());
    }
    return dir;
}

} // namespace mavo::sim
