#include "records/records_file.h"

#include "records/exchange_sort.h"
#include "records/posix_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace mavo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view RecordsFileName = "Mavo.ini";
constexpr char DefaultName[] = "Jack";

// The records file is opened for reading and writing even to read it: a file that
// cannot be written counts as unusable, for the top list as for the match end.
PosixFile OpenExisting(const std::string& path) {
    return PosixFile(::open(path.c_str(), O_RDWR | O_CLOEXEC));
}

// Hands over whole records from the current position, at most limit of them. A trailing
// part shorter than a record ends the reading like the end of the file. Returns false
// when a read fails.
bool ReadRecords(int descriptor, std::size_t limit,
                 const std::function<void(const TScoreEntry&)>& receiver) {
    for (std::size_t count = 0; count < limit; ++count) {
        ScoreEntryBytes bytes;
        const long got = ReadFully(descriptor, bytes.data(), bytes.size());
        if (got < 0)
            return false;
        if (static_cast<std::size_t>(got) < bytes.size())
            return true;
        receiver(FromFileBytes(bytes));
    }
    return true;
}

bool WriteRecords(int descriptor, const std::vector<TScoreEntry>& records) {
    std::vector<unsigned char> buffer;
    buffer.reserve(records.size() * ScoreEntrySize);
    for (const TScoreEntry& record : records) {
        const ScoreEntryBytes bytes = ToFileBytes(record);
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    }
    return WriteFully(descriptor, buffer.data(), buffer.size());
}

// Makes what was renamed into the directory survive a crash. Failing here loses
// nothing that a reader sees now, so it is not treated as a failure.
void SyncDirectoryOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const std::string directory = parent.empty() ? std::string(".") : parent.string();
    PosixFile handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        ::fsync(handle.Descriptor());
}

// Rewrites the file itself, for a directory that takes no new files: the records go
// over the old ones from the start and the file is cut to their length, so it is never
// empty in between. A failure part way leaves what was written so far.
bool RewriteInPlace(const std::string& path, const std::vector<TScoreEntry>& records) {
    PosixFile file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return false;
    const auto length = static_cast<off_t>(records.size() * ScoreEntrySize);
    return WriteRecords(file.Descriptor(), records) &&
           ::ftruncate(file.Descriptor(), length) == 0 && ::fsync(file.Descriptor()) == 0 &&
           file.Close();
}

// Writes the records to a new file beside path and renames it over path once it is
// complete on disk. On any failure the new file is removed and path stays untouched.
// Where the directory takes no new file, the file is rewritten in place instead.
bool ReplaceWithRecords(const std::string& path, mode_t mode,
                        const std::vector<TScoreEntry>& records) {
    std::string tempPath = path + ".XXXXXX";
    PosixFile temp(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (!temp.IsOpen())
        return RewriteInPlace(path, records);
    // mkostemp makes the file private to its owner; keep the permissions the list had.
    ::fchmod(temp.Descriptor(), mode & 07777);
    const bool written = WriteRecords(temp.Descriptor(), records) &&
                         ::fsync(temp.Descriptor()) == 0 && temp.Close() &&
                         ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!written) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

[[noreturn]] void ThrowCreateFailure(const std::string& path, int error) {
    throw std::system_error(error, std::generic_category(), "Cannot create file \"" + path + "\"");
}

} // namespace

std::string ExeDirectory(std::string_view executablePath) {
    const std::size_t lastSlash = executablePath.rfind('/');
    if (lastSlash == std::string_view::npos)
        return {};
    return std::string(executablePath.substr(0, lastSlash + 1));
}

std::string RecordsPath(const std::string& exeDir) {
    return exeDir + std::string(RecordsFileName);
}

void EnsureRecordsFile(const std::string& exeDir) {
    const std::string path = RecordsPath(exeDir);
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored))) {
        if (!fs::is_directory(fs::status(path, ignored)))
            return;
        ThrowCreateFailure(path, EISDIR);
    }

    // O_EXCL: a file that appeared since the check above is left alone all the same.
    PosixFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        ThrowCreateFailure(path, errno);
    const ScoreEntryBytes bytes = ToFileBytes(MakeScoreEntry(DefaultName, 0));
    if (!WriteFully(file.Descriptor(), bytes.data(), bytes.size()) || !file.Close()) {
        const int error = errno;
        // A half-written file would count as existing at every later start; remove it.
        ::unlink(path.c_str());
        throw std::system_error(error, std::generic_category(),
                                "Cannot write file \"" + path + "\"");
    }
}

bool RecordMatchResult(const std::string& exeDir, std::string_view name, std::int32_t score,
                       const std::function<void()>& showTopList) {
    try {
        // A link named Mavo.ini keeps pointing at the records: its target is rewritten,
        // with the new file made beside the target.
        std::string path = RecordsPath(exeDir);
        std::error_code unresolved;
        const fs::path target = fs::canonical(path, unresolved);
        if (!unresolved)
            path = target.string();
        std::vector<TScoreEntry> list;
        list.reserve(MaxRecords + 1);
        mode_t mode = 0;
        {
            PosixFile file = OpenExisting(path);
            struct stat info {};
            if (!file.IsOpen() || ::fstat(file.Descriptor(), &info) != 0)
                return false;
            mode = info.st_mode;
            // A file written by this program holds at most ten records; of a longer one
            // only the first ten take part, and the rest is dropped by the rewrite.
            const auto keep = [&list](const TScoreEntry& record) { list.push_back(record); };
            if (!ReadRecords(file.Descriptor(), MaxRecords, keep))
                return false;
        }

        list.push_back(MakeScoreEntry(name, score));
        ExchangeSortByScore(list);
        if (list.size() > MaxRecords)
            list.resize(MaxRecords);

        if (!ReplaceWithRecords(path, mode, list) || !showTopList)
            return false;
        showTopList();
        return true;
    } catch (...) {
        // The match end goes on whatever happens to the records.
        return false;
    }
}

void LoadTopList(const std::string& exeDir,
                 const std::function<void(const TScoreEntry&)>& receiver) {
    try {
        PosixFile file = OpenExisting(RecordsPath(exeDir));
        if (file.IsOpen())
            ReadRecords(file.Descriptor(), std::numeric_limits<std::size_t>::max(), receiver);
    } catch (...) {
        // Records already handed over stay with the receiver; the rest is not shown.
    }
}

} // namespace mavo
