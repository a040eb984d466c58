#include "records/records_file.h"

#include "records/exchange_sort.h"
#include "records/file_replacement.h"
#include "records/posix_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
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
PosixFile OpenExisting(const std::string& path, std::error_code& error) {
    return OpenRegularFile(path, O_RDWR, error);
}

std::system_error FileError(const char* action, const std::string& path, std::error_code error) {
    return std::system_error(error, std::string(action) + " file \"" + path + "\"");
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

std::vector<unsigned char> FileBytesOf(const std::vector<TScoreEntry>& records) {
    std::vector<unsigned char> buffer;
    buffer.reserve(records.size() * ScoreEntrySize);
    for (const TScoreEntry& record : records) {
        const ScoreEntryBytes bytes = ToFileBytes(record);
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    }
    return buffer;
}

// The first ten whole records of a readable records file, byte for byte; nothing when
// there is no such file.
std::optional<std::vector<unsigned char>> FirstRecordBytes(const std::string& path) {
    std::error_code error;
    PosixFile file = OpenRegularFile(path, O_RDONLY, error);
    if (!file.IsOpen())
        return std::nullopt;
    std::vector<unsigned char> bytes(MaxRecords * ScoreEntrySize);
    const long got = ReadFully(file.Descriptor(), bytes.data(), bytes.size());
    if (got < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got) / ScoreEntrySize * ScoreEntrySize);
    return bytes;
}

// Rewrites the file itself, for a directory that takes no new files: the records go
// over the old ones from the start and the file is cut to their length, so it is never
// empty in between. A failure part way leaves what was written so far. Returns 0 or the
// errno of the failure.
int RewriteInPlace(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::error_code error;
    PosixFile file = OpenRegularFile(path, O_WRONLY, error);
    if (!file.IsOpen())
        return error.category() == std::generic_category() ? error.value() : EINVAL;
    errno = 0;
    if (!WriteFully(file.Descriptor(), bytes.data(), bytes.size()) ||
        ::ftruncate(file.Descriptor(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.Descriptor()) != 0 || !file.Close())
        return LastErrno();
    return 0;
}

bool IsSymlink(const std::string& path) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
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

void EnsureRecordsFile(const std::string& exeDir, const std::string& startFrom) {
    const std::string path = RecordsPath(exeDir);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        // There is something of that name: a regular file (or a link to one) is used as
        // it is; anything else cannot hold the records.
        if (::stat(path.c_str(), &info) != 0)
            throw FileError("Cannot open", path, {errno, std::generic_category()});
        if (S_ISDIR(info.st_mode))
            throw FileError("Cannot create", path, {EISDIR, std::generic_category()});
        if (!S_ISREG(info.st_mode))
            throw FileError("Cannot use", path, NotARegularFile());
        return;
    }

    std::vector<unsigned char> bytes;
    if (std::optional<std::vector<unsigned char>> kept =
            startFrom.empty() ? std::nullopt : FirstRecordBytes(startFrom)) {
        bytes = std::move(*kept);
    } else {
        const ScoreEntryBytes record = ToFileBytes(MakeScoreEntry(DefaultName, 0));
        bytes.assign(record.begin(), record.end());
    }
    const int error = CreateWithContent(path, bytes.data(), bytes.size(), 0666);
    // EEXIST: a file that appeared since the look above is left alone all the same.
    if (error != 0 && error != EEXIST)
        throw FileError("Cannot create", path, {error, std::generic_category()});
}

void CheckRecordsWritable(const std::string& exeDir) {
    const std::string path = RecordsPath(exeDir);
    std::error_code error;
    if (!OpenExisting(path, error).IsOpen())
        throw FileError("Cannot open", path, error);
}

RecordsUpdate RecordMatchResult(const std::string& exeDir, std::string_view playerName,
                                std::int32_t score, const std::function<void()>& showTopList) {
    std::function<void(int)> show;
    if (showTopList)
        show = [&showTopList](int) { showTopList(); };
    return RecordMatchResultAtPlace(exeDir, playerName, score, show);
}

RecordsUpdate RecordMatchResultAtPlace(const std::string& exeDir, std::string_view playerName,
                                       std::int32_t score,
                                       const std::function<void(int place)>& showTopList) {
    RecordsUpdate update;
    try {
        // A link named Mavo.ini keeps pointing at the records: its target is rewritten,
        // with the new file made beside the target.
        const std::string name = RecordsPath(exeDir);
        const bool throughLink = IsSymlink(name);
        std::string path = name;
        std::error_code unresolved;
        const fs::path target = fs::canonical(path, unresolved);
        if (!unresolved)
            path = target.string();
        std::vector<TScoreEntry> list;
        list.reserve(MaxRecords + 1);
        mode_t mode = 0;
        {
            std::error_code error;
            PosixFile file = OpenExisting(path, error);
            struct stat info {};
            if (file.IsOpen() && ::fstat(file.Descriptor(), &info) != 0)
                error = {errno, std::generic_category()};
            if (error) {
                // A file removed while the program ran is not an error; a link to
                // nothing is.
                if (error != std::errc::no_such_file_or_directory || throughLink)
                    update.failure = FileError("Cannot open", name, error).what();
                return update;
            }
            mode = info.st_mode;
            // A file written by this program holds at most ten records; of a longer one
            // only the first ten take part, and the rest is dropped by the rewrite.
            const auto keep = [&list](const TScoreEntry& record) { list.push_back(record); };
            if (!ReadRecords(file.Descriptor(), MaxRecords, keep)) {
                update.failure =
                    FileError("Cannot read", path, {errno, std::generic_category()}).what();
                return update;
            }
        }

        list.push_back(MakeScoreEntry(playerName, score));
        const std::size_t entered = ExchangeSortByScore(list, list.size() - 1);
        if (list.size() > MaxRecords)
            list.resize(MaxRecords);
        const int place = entered < list.size() ? static_cast<int>(entered) : -1;

        const std::vector<unsigned char> bytes = FileBytesOf(list);
        ReplaceOutcome outcome = ReplaceWithContent(path, bytes.data(), bytes.size(), mode);
        if (!outcome.temporaryMade)
            outcome.error = RewriteInPlace(path, bytes);
        if (outcome.error != 0) {
            update.failure =
                FileError("Cannot write", path, {outcome.error, std::generic_category()}).what();
            return update;
        }
        update.place = place;
        if (showTopList) {
            showTopList(place);
            update.shown = true;
        }
    } catch (const std::exception& error) {
        // The match end goes on whatever happens to the records.
        update.failure = error.what();
    } catch (...) {
        update.failure = "Cannot write the records file";
    }
    return update;
}

void LoadTopList(const std::string& exeDir,
                 const std::function<void(const TScoreEntry&)>& receiver) {
    try {
        std::error_code ignored;
        PosixFile file = OpenExisting(RecordsPath(exeDir), ignored);
        if (file.IsOpen())
            ReadRecords(file.Descriptor(), MaxRecords, receiver);
    } catch (...) {
        // Records already handed over stay with the receiver; the rest is not shown.
    }
}

} // namespace mavo
