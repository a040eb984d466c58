/*
 * Exercises the records file Mavo.ini from outside: a test lays down exact bytes, calls start-up,
 * the top list or the match end, and then compares the bytes, the directory listing and the
 * reported failure. Tests share the RecordsFile fixture, whose Finish runs a match end and keeps
 * what it showed and why it failed, while Load reads the list back through the production reader.
 * Expected files are built from Record lists by FileOf, and the parameterised suites feed tables
 * of cases through the same path. Several tests change permissions, process limits or signals, so
 * the order of their steps matters.
 */
#include "file_bytes.h"
#include "records/file_replacement.h"
#include "records/records_file.h"
#include "records/temporary_directory.h"
#include "records/utf8.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace mavo {
namespace {

// A readable form of one entry, so that lists can be written as literals in the cases and compared
// as a whole. Comparison includes the order of the list, which is how the tests check sorting.
struct Record {
    std::string name;
    std::int32_t score;
    bool operator==(const Record&) const = default;
};
using Records = std::vector<Record>;
namespace fs = std::filesystem;

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints "Jack" 0
// instead of raw object bytes.
void PrintTo(const Record& record, std::ostream* out) {
    *out << '"' << record.name << "\" " << record.score;
}

// Concatenates the records in the order given, without sorting or cutting the list to ten. Each
// goes through MakeScoreEntry, so a name longer than 15 bytes is cut here as well; tests that need
// a malformed entry patch the bytes afterwards.
Bytes FileOf(const Records& records) {
    Bytes bytes;
    for (const Record& record : records) {
        const ScoreEntryBytes one = ToFileBytes(MakeScoreEntry(record.name, record.score));
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// Builds a list that is already sorted and has no ties: Ranked(100, 3) gives R0 100, R1 90 and R2
// 80. The names give the original position, so a moved or dropped record is easy to spot.
Records Ranked(std::int32_t from, int count) {
    Records records;
    for (int k = 0; k < count; ++k)
        records.push_back({"R" + std::to_string(k), from - 10 * k});
    return records;
}

// The effective user decides here, because that is the identity root's exemption from file
// permissions goes by.
bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Runs the action as a user whom permissions bind: the test's own user, or for root a
// child process that has become "nobody". Returns the action's result.
bool AsUnprivileged(const std::function<bool()>& action) {
    // Without root the action runs in this process, so its effects on the fixture stay. In the
    // child they are lost at exit, and just the boolean comes back; callers must therefore judge
    // by that result and by what is on disk.
    if (!RunningAsRoot())
        return action();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group. The child leaves through _exit so that it runs neither the parent's exit
        // handlers nor the rest of the test run.
        const bool dropped = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
        ::_exit(dropped && action() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a child killed by a signal and a nonzero exit status all count as false, so a
    // crash in the action cannot pass as success.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Follows symbolic links, so for a linked Mavo.ini it gives the target's inode. A failed stat
// gives 0.
ino_t InodeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// temporary directory and with no result from an earlier match end.
class RecordsFile : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir.Path() / "Mavo.ini"; }

    // Reads through LoadTopList, so names arrive as Entry.Name() presents them and not as the raw
    // bytes. A file that cannot be read shows up as an empty list, the same as an empty file;
    // tests that must tell them apart also look at the bytes.
    Records Load() const {
        Records records;
        LoadTopList(dir.Dir(), [&records](const TScoreEntry& entry) {
            records.push_back({entry.Name(), entry.Score});
        });
        return records;
    }

    // Runs the match end; the top list is "shown" by reading the file as it then stands.
    bool Finish(std::string_view name, std::int32_t score) {
        // Cleared first, so that afterwards an empty optional means the list was never shown,
        // while a present but empty list means it was shown without records.
        shownList.reset();
        const RecordsUpdate update =
            RecordMatchResult(dir.Dir(), name, score, [this] { shownList = Load(); });
        // Kept for the tests that check the reason; it is overwritten by each call and is empty
        // when there was nothing to report.
        failure = update.failure;
        return update.shown;
    }

    // Gives bare file names, links included under their own name. The order of a directory listing
    // is unspecified, so a test expecting more than one name has to sort before comparing.
    std::vector<std::filesystem::path> DirectoryContents() const {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            entries.push_back(entry.path().filename());
        return entries;
    }

    TemporaryDirectory dir{"mavo-test-"};
    std::optional<Records> shownList;
    // Why the last match end could not record its result.
    std::string failure;
};

struct DirCase {
    std::string path;
    std::string dir;
};

// The slash stays part of the result, so a file name can be appended directly. A path without a
// slash gives an empty directory, and a backslash does not count as a separator, hence the empty
// result for the Windows-style path.
TEST(ExeDirectory, EndsAtTheLastSlash) {
    for (const DirCase& c :
         {DirCase{"/usr/games/mavo", "/usr/games/"}, DirCase{"/mavo", "/"}, DirCase{"mavo", ""},
          DirCase{"", ""}, DirCase{"a/b/", "a/b/"}, DirCase{"C:\\Games\\mavo.exe", ""}})
        EXPECT_EQ(ExeDirectory(c.path), c.dir) << c.path;
    EXPECT_EQ(RecordsPath("/opt/mavo/"), "/opt/mavo/Mavo.ini");
}

// Spelled out as literal bytes instead of through FileOf, so the layout itself is pinned: a length
// byte, 15 name bytes padded with zeros, and four score bytes, 20 in all. A layout change made on
// both the writing and the reading side would still fail here.
TEST_F(RecordsFile, StartUpCreatesTheDefaultRecordByteForByte) {
    EnsureRecordsFile(dir.Dir());
    const Bytes expected{4, 'J', 'a', 'c', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ReadBytes(File()), expected);
    EXPECT_EQ(Load(), (Records{{"Jack", 0}}));
}

// The contents are an empty file, a torn record of 7 bytes and twelve whole records, more than the
// list holds. Start-up must neither repair, fill nor shorten them; that is left to the match end.
TEST_F(RecordsFile, StartUpNeverTouchesAnExistingFile) {
    for (const Bytes& content : {Bytes{}, Bytes{1, 2, 3, 4, 5, 6, 7}, FileOf(Ranked(90, 12))}) {
        WriteBytes(File(), content);
        EnsureRecordsFile(dir.Dir());
        EXPECT_EQ(ReadBytes(File()), content) << content.size() << " bytes";
    }
}

TEST_F(RecordsFile, StartUpFailureNamesPathAndCause) {
    struct Failure {
        std::string exeDir;
        std::string cause;
    };
    // A directory bearing the file's name makes the second case fail even for root, whom
    // permissions would not stop.
    std::filesystem::create_directory(File());
    for (const Failure& f : {Failure{dir.Dir() + "missing/", "No such file or directory"},
                             Failure{dir.Dir(), "Is a directory"}}) {
        try {
            EnsureRecordsFile(f.exeDir);
            ADD_FAILURE() << "no error for " << f.exeDir;
        } catch (const std::system_error& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(f.exeDir + "Mavo.ini"), std::string::npos) << text;
            EXPECT_NE(text.find(f.cause), std::string::npos) << text;
        }
    }
    // The failed start-up must not have created the missing directory on its way.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

TEST_F(RecordsFile, StartUpInReadOnlyDirectoryFails) {
    if (RunningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    // Read and search rights remain, so the path can still be looked up and it is the creation of
    // the file that fails.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    EXPECT_THROW(EnsureRecordsFile(dir.Dir()), std::system_error);
}

// One match end: the raw file before it, the new result, and the list expected afterwards both on
// disk and on screen. The file is given as bytes so that it can also be torn or empty.
struct MatchEndCase {
    const char* title;
    Bytes before;
    Record result;
    Records after;
};

void PrintTo(const MatchEndCase& c, std::ostream* out) {
    *out << c.title;
}

class MatchEnd : public RecordsFile, public ::testing::WithParamInterface<MatchEndCase> {};

// Checks the bytes, the list shown and the directory. The list was read inside the callback, so
// its equality proves that the file was already rewritten when the list was shown; the directory
// check proves that no temporary stayed behind.
TEST_P(MatchEnd, RewritesTheSortedTopTenAndShowsIt) {
    const MatchEndCase& c = GetParam();
    WriteBytes(File(), c.before);
    ASSERT_TRUE(Finish(c.result.name, c.result.score));
    EXPECT_EQ(ReadBytes(File()), FileOf(c.after));
    ASSERT_TRUE(shownList.has_value());
    EXPECT_EQ(*shownList, c.after) << "the top list must show the new file";
    EXPECT_EQ(DirectoryContents(), std::vector<std::filesystem::path>{"Mavo.ini"});
}

Records WithAppended(Records records, const Records& more) {
    records.insert(records.end(), more.begin(), more.end());
    return records;
}

// Seven bytes are less than one 20-byte record, so they stand for a torn record at the end of the
// file.
Bytes WithTrailingJunk(Bytes bytes) {
    bytes.insert(bytes.end(), {9, 9, 9, 9, 9, 9, 9});
    return bytes;
}

// A full list, so a new result has to beat the tenth score: 10 itself stays out.
const Records TenRanked = Ranked(100, 10); // 100, 90, ... 10

// The titles become part of the test names, so they must be unique and made of letters, digits or
// underscores. The tie cases pin the exact order: with P and Q both at 50, adding X at 60 leaves Q
// before P, and of two lowest scores the first, A, gives way while B stays. In the eleven-record
// case the late 1000 and 2000 are ignored although they would top the list; 55 enters after 60 and
// R9 drops out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchEnd,
    ::testing::Values(
        MatchEndCase{
            "DefaultPlusZero", FileOf({{"Jack", 0}}), {"You", 0}, {{"Jack", 0}, {"You", 0}}},
        MatchEndCase{"EmptyFile", {}, {"You", 7}, {{"You", 7}}},
        MatchEndCase{"TiesReorder",
                     FileOf({{"P", 50}, {"Q", 50}, {"R", 10}}),
                     {"X", 60},
                     {{"X", 60}, {"Q", 50}, {"P", 50}, {"R", 10}}},
        MatchEndCase{"EqualToTenthStaysOut", FileOf(TenRanked), {"You", 10}, TenRanked},
        MatchEndCase{"BelowTenthStaysOut", FileOf(TenRanked), {"You", -5}, TenRanked},
        MatchEndCase{"FirstOfTwoLowestDrops",
                     FileOf(WithAppended(Ranked(100, 8), {{"A", 10}, {"B", 10}})),
                     {"You", 15},
                     WithAppended(Ranked(100, 8), {{"You", 15}, {"B", 10}})},
        MatchEndCase{"NegativeBelowZero",
                     FileOf({{"Jack", 0}}),
                     {"You", -120},
                     {{"Jack", 0}, {"You", -120}}},
        MatchEndCase{"LongNameCutTo15", {}, {"Maximilian Meier", 3}, {{"Maximilian Meie", 3}}},
        MatchEndCase{"EmptyName", {}, {"", 3}, {{"", 3}}},
        MatchEndCase{"PartialTrailingRecordDropped",
                     WithTrailingJunk(FileOf({{"Jack", 0}})),
                     {"You", 1},
                     {{"You", 1}, {"Jack", 0}}},
        // Only the first ten records of a longer file take part; the rest is dropped.
        MatchEndCase{"ElevenAndMoreRecords",
                     FileOf(WithAppended(Ranked(100, 10), {{"Late", 1000}, {"Later", 2000}})),
                     {"You", 55},
                     {{"R0", 100},
                      {"R1", 90},
                      {"R2", 80},
                      {"R3", 70},
                      {"R4", 60},
                      {"You", 55},
                      {"R5", 50},
                      {"R6", 40},
                      {"R7", 30},
                      {"R8", 20}}},
        MatchEndCase{"UnsortedFileGetsSorted",
                     FileOf({{"Low", 1}, {"High", 9}}),
                     {"You", 5},
                     {{"High", 9}, {"You", 5}, {"Low", 1}}}),
    [](const ::testing::TestParamInfo<MatchEndCase>& info) { return info.param.title; });

// The place the match end reports for the new record is where it stands in the list
// written (ties and the sort's reordering included), or -1 when it did not make the list.
TEST_F(RecordsFile, MatchEndReportsTheNewRecordsPlace) {
    struct PlaceCase {
        const char* title;
        Records before;
        std::int32_t score;
        int place;
    };
    // In the middle case five scores, 100 to 60, are above 55, so the zero-based place is 5. In
    // the first tie case the new 50 ends up after both older ones, at place 2.
    const PlaceCase cases[] = {
        {"empty file", {}, 7, 0},
        {"top", TenRanked, 500, 0},
        {"middle", TenRanked, 55, 5},
        {"tie before the tied", {{"P", 50}, {"Q", 50}, {"R", 10}}, 50, 2},
        {"tie with the tenth", TenRanked, 10, -1},
        {"below the tenth", TenRanked, -5, -1},
        {"lowest of a short list", {{"Jack", 0}}, -120, 1},
    };
    for (const PlaceCase& c : cases) {
        WriteBytes(File(), FileOf(c.before));
        // Neither a place nor the -1 for "not on the list", so a callback that was never run
        // cannot pass unnoticed.
        int told = -2;
        const RecordsUpdate update = RecordMatchResultAtPlace(dir.Dir(), "New", c.score,
                                                              [&told](int place) { told = place; });
        ASSERT_TRUE(update.shown) << c.title;
        EXPECT_EQ(update.place, c.place) << c.title;
        EXPECT_EQ(told, c.place) << c.title;
        const Records after = Load();
        const auto found = std::find_if(after.begin(), after.end(),
                                        [](const Record& record) { return record.name == "New"; });
        // Looks the record up in the file itself, so the place returned, the place told to the
        // callback and the real position must agree.
        EXPECT_EQ(found == after.end() ? -1 : static_cast<int>(found - after.begin()), c.place)
            << c.title;
    }
}

TEST_F(RecordsFile, RewriteKeepsForeignNameBytesAndClampsLength) {
    Bytes before = FileOf({{"", 5}});
    // Entries patched by hand: a name of three bytes that is not valid UTF-8, and a second entry
    // whose length byte says 99 although the name field holds 15.
    before[0] = 3;
    before[1] = 0xE9; // Latin-1 "é", not UTF-8
    before[2] = 't';
    before[3] = 0xE9;
    Bytes longName = FileOf({{"abcdefghijklmno", 4}});
    longName[0] = 99;
    before.insert(before.end(), longName.begin(), longName.end());
    WriteBytes(File(), before);

    // Reading replaces each invalid byte by U+FFFD and clamps the length to 15; this affects what
    // is shown, not the file.
    EXPECT_EQ(Load(), (Records{{"\uFFFDt\uFFFD", 5}, {"abcdefghijklmno", 4}}));
    ASSERT_TRUE(Finish("You", 1));
    Bytes expected = before;
    // Byte 20 is the length byte of the second record. Its clamping from 99 to 15 is the one
    // change allowed in the old records, while the 0xE9 bytes must survive. The scores 5, 4 and 1
    // are already in order, so nothing moves.
    expected[20] = 15;
    const ScoreEntryBytes you = ToFileBytes(MakeScoreEntry("You", 1));
    expected.insert(expected.end(), you.begin(), you.end());
    EXPECT_EQ(ReadBytes(File()), expected);
}

// A rewrite through a new file would otherwise leave that file's own default mode in place; 0640
// is chosen to differ from the usual defaults.
TEST_F(RecordsFile, RewriteKeepsTheFilePermissions) {
    WriteBytes(File(), FileOf({{"Jack", 0}}));
    std::filesystem::permissions(File(), std::filesystem::perms(0640));
    ASSERT_TRUE(Finish("You", 1));
    EXPECT_EQ(std::filesystem::status(File()).permissions(), std::filesystem::perms(0640));
}

TEST_F(RecordsFile, MissingFileOrDirectoryInItsPlaceChangesNothing) {
    EXPECT_FALSE(Finish("You", 10));
    EXPECT_FALSE(shownList.has_value());
    EXPECT_EQ(failure, "") << "a file removed meanwhile is no error";
    EXPECT_TRUE(DirectoryContents().empty()) << "no file may be created";

    // Second half: a directory has taken the file's name. It must survive as a directory, and
    // reading it lists nothing.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(Finish("You", 10));
    EXPECT_FALSE(shownList.has_value());
    EXPECT_TRUE(Load().empty());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

// The owner may still read this file, yet the list is expected to be empty too: a file that cannot
// also be written is not accepted as a records file.
TEST_F(RecordsFile, ReadOnlyFileChangesNothingAndListsNothing) {
    if (RunningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    const Bytes before = FileOf({{"Jack", 0}});
    WriteBytes(File(), before);
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(Finish("You", 10));
    EXPECT_FALSE(shownList.has_value());
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_TRUE(Load().empty());
}

// Where the records lie and who may make files there: the list is rewritten through a
// new file and a rename wherever its directory allows it (the file's inode changes), in
// place otherwise, and a link named Mavo.ini keeps pointing at the rewritten target.
struct PlaceCase {
    const char* title;
    bool throughLink;       // Mavo.ini links to kept/records.bin
    bool writableDirectory; // the directory holding the records themselves
    // Whether the rewrite must leave a different inode behind, that is, went through a new file
    // and a rename.
    bool renamed;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.title;
}

class RecordsPlace : public RecordsFile, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RecordsPlace, RewritesTheRecordsWhereTheyLie) {
    namespace fs = std::filesystem;
    const PlaceCase& c = GetParam();
    // The file that really holds the records; with a link this is the target, and the checks on
    // content, inode and leftovers look there.
    const fs::path records = c.throughLink ? dir.Path() / "kept" / "records.bin" : File();
    if (c.throughLink) {
        fs::create_directory(records.parent_path());
        // A relative target is resolved against the link's own directory, so this leads to
        // kept/records.bin beside the link.
        fs::create_symlink("kept/records.bin", File());
    }
    // Eleven records and a torn one: the rewrite is shorter than the old file.
    WriteBytes(records, WithTrailingJunk(FileOf(Ranked(100, 11))));
    // Gives mode 0666, so that "nobody" may write the file when the test runs as root and the
    // result depends on the directory's permissions alone.
    fs::permissions(records, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                 ~fs::perms::others_exec);
    const fs::perms readOnlyDirectory = fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec;
    const fs::perms writableDirectory = readOnlyDirectory | fs::perms::owner_write |
                                        fs::perms::group_write | fs::perms::others_write;
    // Set after the files are in place, because nothing can be created here afterwards. Without a
    // link both calls hit the same directory and the second one decides; with a link the outer
    // directory stays read-only, so the link itself cannot be replaced.
    fs::permissions(dir.Path(), readOnlyDirectory);
    fs::permissions(records.parent_path(),
                    c.writableDirectory ? writableDirectory : readOnlyDirectory);
    const ino_t inodeBefore = InodeOf(records);

    // Under root this runs in a child process, so shownList stays unset here and the checks below
    // use the disk alone.
    EXPECT_TRUE(AsUnprivileged([this] { return Finish("You", 55); }));

    // R0 to R4, then You with 55, then R5 to R8. R9 is pushed out, and the eleventh record and the
    // torn one never took part: 200 bytes replace 227, so an in-place rewrite must also shorten
    // the file.
    Records expected = Ranked(100, 10);
    expected.insert(expected.begin() + 5, {"You", 55});
    expected.pop_back();
    EXPECT_EQ(ReadBytes(records), FileOf(expected));
    // The old file still exists while its replacement is being written, so a rename gives a
    // different inode; writing in place keeps it.
    EXPECT_EQ(InodeOf(records) != inodeBefore, c.renamed);
    EXPECT_EQ(fs::is_symlink(File()), c.throughLink);
    fs::permissions(records.parent_path(), fs::perms::owner_all, fs::perm_options::add);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(records.parent_path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{records.filename()}) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Places, RecordsPlace,
    ::testing::Values(PlaceCase{"ReadOnlyDirectoryInPlace", false, false, false},
                      PlaceCase{"LinkToWritableDirectoryRenamesTheTarget", true, true, true},
                      PlaceCase{"LinkToReadOnlyDirectoryInPlace", true, false, false}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.title; });

// A write that fails half way (here: the file size limit) must leave the old list whole.
TEST_F(RecordsFile, FailedWriteLeavesTheOldFileIntact) {
    // Three records take 60 bytes and the new list needs 80, so the limit of 30 stops the write
    // partway.
    const Bytes before = FileOf(Ranked(100, 3));
    WriteBytes(File(), before);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding the limit raises SIGXFSZ, whose default action ends the process. Ignored, it lets
    // the write fail with "File too large", which the code under test can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Copying the old limits keeps the hard limit, so the soft one can be raised again without
    // privileges.
    rlimit small = old;
    small.rlim_cur = 30; // room for one record and a half
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool shown = Finish("You", 1000);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and signal are restored before any check, so that the test program's own output is not
    // bound by them.
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(shown);
    EXPECT_FALSE(shownList.has_value());
    EXPECT_NE(failure.find("Cannot write file \"" + File().string() + "\": File too large"),
              std::string::npos)
        << failure;
    EXPECT_EQ(ReadBytes(File()), before);
    // The unfinished temporary must be gone as well.
    EXPECT_EQ(DirectoryContents(), std::vector<std::filesystem::path>{"Mavo.ini"});
}

// Whatever bears the name Mavo.ini but cannot hold the records: start-up refuses it, the
// top list shows nothing at once (no read that waits for ever), and the match end changes
// nothing and says why.
struct UnusableCase {
    const char* title;
    // Creates the unusable thing under the given path in the fixture's empty directory, and
    // nothing else there, since the test expects a single entry at the end.
    std::function<void(const std::filesystem::path& file)> make;
    const char* cause;
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
    *out << c.title;
}

class UnusableFile : public RecordsFile, public ::testing::WithParamInterface<UnusableCase> {};

// Takes each entry point in turn: start-up, the writability check, the list and the match end.
// Opening a FIFO without a writer, or reading /dev/zero to its end, would hang, so merely
// finishing is part of the test.
TEST_P(UnusableFile, IsRefusedWithoutWaitingAndReported) {
    const UnusableCase& c = GetParam();
    c.make(File());
    ASSERT_THROW(EnsureRecordsFile(dir.Dir()), std::system_error);
    // The first call established that it throws; this one is repeated to get at the message.
    try {
        EnsureRecordsFile(dir.Dir());
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << error.what();
    }
    EXPECT_THROW(CheckRecordsWritable(dir.Dir()), std::system_error);
    EXPECT_TRUE(Load().empty());
    EXPECT_FALSE(Finish("You", 10));
    EXPECT_FALSE(shownList.has_value());
    EXPECT_NE(failure.find("Mavo.ini"), std::string::npos) << failure;
    EXPECT_NE(failure.find(c.cause), std::string::npos) << failure;
    // Also shows that a dangling link was not followed to create its target: gone.ini would appear
    // here.
    EXPECT_EQ(DirectoryContents(), std::vector<std::filesystem::path>{"Mavo.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableFile,
    ::testing::Values(UnusableCase{"Fifo",
                                   [](const std::filesystem::path& file) {
                                       ::mkfifo(file.c_str(), 0666);
                                   },
                                   "Not a regular file"},
                      UnusableCase{"Directory",
                                   [](const std::filesystem::path& file) {
                                       std::filesystem::create_directory(file);
                                   },
                                   "Is a directory"},
                      UnusableCase{"DanglingLink",
                                   [](const std::filesystem::path& file) {
                                       std::filesystem::create_symlink("gone.ini", file);
                                   },
                                   "No such file or directory"},
                      UnusableCase{"LinkLoop",
                                   [](const std::filesystem::path& file) {
                                       // The link names itself, so resolving it never reaches a
                                       // file.
                                       std::filesystem::create_symlink("Mavo.ini", file);
                                   },
                                   "Too many levels of symbolic links"},
                      UnusableCase{"Device",
                                   [](const std::filesystem::path& file) {
                                       std::filesystem::create_symlink("/dev/zero", file);
                                   },
                                   "Not a regular file"}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.title; });

TEST_F(RecordsFile, ReadOnlyFileIsReportedAtTheMatchEnd) {
    const Bytes before = FileOf({{"Jack", 0}});
    WriteBytes(File(), before);
    std::filesystem::permissions(File(), std::filesystem::perms(0444));
    // With a directory open to everyone a replacement by rename would be possible, so the test
    // shows that the file's own read-only mode is respected even there.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    // Run where permissions bind; the failure comes back through the exit status.
    EXPECT_TRUE(AsUnprivileged([this] {
        // The reason is compared inside the action because the failure text set in a child process
        // never reaches the parent.
        return !Finish("You", 10) &&
               failure == "Cannot open file \"" + File().string() + "\": Permission denied";
    }));
    EXPECT_EQ(ReadBytes(File()), before);
}

// A rewrite clears the temporaries that killed rewrites left behind, and only those:
// names of another pattern, and a temporary that a live process holds, stay.
TEST_F(RecordsFile, RewriteClearsStaleTemporariesOnly) {
    WriteBytes(File(), FileOf({{"Jack", 0}}));
    // Uses the production naming rule, so the names follow the real pattern and only the random
    // part varies.
    const auto temporary = [this](const char* randomPart) {
        return fs::path(TemporaryPathOf(File().string(), randomPart)).filename().string();
    };
    // Random parts of twelve letters and digits count as temporaries. In the kept list, eleven or
    // thirteen characters, a hyphen, or another file's name put a file outside the pattern;
    // Held99Held99 does match and is spared by its lock alone.
    const std::vector<std::string> stale{temporary("AbC123dEf456"), temporary("zzzzzzzzzzzz")};
    const std::vector<std::string> kept{
        "Mavo.ini.bak",
        "Mavo.ini.ABCDEFG",
        "Other.ini.ABCDEF",
        temporary("Held99Held99"),
        temporary("AbC123dEf45"),
        temporary("AbC123dEf4567"),
        temporary("AbC123-Ef456"),
        fs::path(TemporaryPathOf("Other.ini", "AbC123dEf456")).filename().string()};
    for (const std::string& name : stale)
        WriteBytes(dir.Path() / name, {1, 2, 3});
    for (const std::string& name : kept)
        WriteBytes(dir.Path() / name, {1, 2, 3});
    // A flock belongs to the open file description, so a second open of the file conflicts with it
    // even within one process. The test can thus play the live process that holds its temporary.
    const int held = ::open((dir.Path() / temporary("Held99Held99")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The lock has to be held until the match end is over; closing the descriptor releases it.
    ASSERT_TRUE(Finish("You", 5));
    ::close(held);
    std::vector<std::filesystem::path> expected{"Mavo.ini"};
    expected.insert(expected.end(), kept.begin(), kept.end());
    std::vector<std::filesystem::path> left = DirectoryContents();
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// The player's own files beside the records keep their content through every rewrite, even
// with names that look like a temporary's of another program: a name of six letters or
// digits after "Mavo.ini.", the names of older temporaries.
TEST_F(RecordsFile, RewriteLeavesThePlayersOwnFilesAlone) {
    WriteBytes(File(), FileOf({{"Jack", 0}}));
    // Near misses of the temporary pattern, six-character endings among them. Two rewrites follow,
    // so a file wrongly taken over by the first would also be caught in use by the second.
    const std::vector<std::string> own{"Mavo.ini.backup", "Mavo.ini.README",  "Mavo.ini.AbC123",
                                       "Mavo.ini.2024ok", ".Mavo.ini.backup", "Mavo.ini.tmp"};
    for (const std::string& name : own)
        WriteBytes(dir.Path() / name, {'m', 'i', 'n', 'e'});
    ASSERT_TRUE(Finish("You", 5));
    ASSERT_TRUE(Finish("You", 6));
    for (const std::string& name : own)
        EXPECT_EQ(ReadBytes(dir.Path() / name), (Bytes{'m', 'i', 'n', 'e'})) << name;
    EXPECT_EQ(DirectoryContents().size(), own.size() + 1) << "no temporary file is left";
}

// A file made in a new place starts from the records of the old one where they can be
// read: its first ten whole records, byte for byte.
TEST_F(RecordsFile, NewFileStartsFromTheRecordsOfAnotherPlace) {
    TemporaryDirectory old{"mavo-old-"};
    const std::filesystem::path oldFile = old.Path() / "Mavo.ini";
    Bytes foreign = FileOf(Ranked(100, 12));
    // A lone 0xE9 in the first name would become U+FFFD if the names were decoded and encoded
    // again.
    foreign[1] = 0xE9; // bytes kept as they are, not read and written back
    // The last score byte of the first record, so the score bytes must be copied unchanged too.
    foreign[19] = 0x80;
    struct Case {
        const char* title;
        std::optional<Bytes> oldContent;
        Bytes expected;
    };
    // Ten records of 20 bytes: 200 of the 240 bytes, without the two surplus records and the torn
    // tail.
    const Bytes twelfthCut(foreign.begin(), foreign.begin() + 10 * ScoreEntrySize);
    // An empty old file gives an empty new one; only a missing old file falls back to the default
    // record.
    for (const Case& c :
         {Case{"twelve records", WithTrailingJunk(foreign), twelfthCut},
          Case{"empty", Bytes{}, Bytes{}}, Case{"missing", std::nullopt, FileOf({{"Jack", 0}})}}) {
        // Both files go first: an existing new file would be left as it is, and an old one from
        // the previous round would spoil the "missing" case.
        std::filesystem::remove(File());
        std::filesystem::remove(oldFile);
        if (c.oldContent)
            WriteBytes(oldFile, *c.oldContent);
        EnsureRecordsFile(dir.Dir(), oldFile.string());
        EXPECT_EQ(ReadBytes(File()), c.expected) << c.title;
        if (c.oldContent) {
            // The old place is only read from; its surplus and torn bytes must still be there.
            EXPECT_EQ(ReadBytes(oldFile), *c.oldContent) << c.title;
        }
    }
}

struct LoadCase {
    const char* title;
    Bytes file;
    Records handedOver;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.title;
}

class TopList : public RecordsFile, public ::testing::WithParamInterface<LoadCase> {};

// The list is handed over as it stands, so an unsorted file stays unsorted on display; sorting is
// the match end's task.
TEST_P(TopList, HandsOverWholeRecordsInFileOrder) {
    WriteBytes(File(), GetParam().file);
    EXPECT_EQ(Load(), GetParam().handedOver);
    EXPECT_EQ(ReadBytes(File()), GetParam().file) << "reading must not change the file";
}

// Torn bytes are skipped both when they are all there is and when they follow whole records.
// Twelve records show the first ten by position, not by score.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TopList,
    ::testing::Values(LoadCase{"Empty", {}, {}}, LoadCase{"ShorterThanARecord", {4, 'J', 'a'}, {}},
                      LoadCase{"Default", FileOf({{"Jack", 0}}), {{"Jack", 0}}},
                      LoadCase{"PartialTrailing",
                               WithTrailingJunk(FileOf({{"A", 1}, {"B", 2}})),
                               {{"A", 1}, {"B", 2}}},
                      LoadCase{"Unsorted",
                               FileOf({{"A", -3}, {"B", 2}, {"C", 40}}),
                               {{"A", -3}, {"B", 2}, {"C", 40}}},
                      LoadCase{"TwelveRecordsShowTheFirstTen", FileOf(Ranked(50, 12)),
                               Ranked(50, 10)}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.title; });

// Looking at the list must not create the file; that is left to start-up.
TEST_F(RecordsFile, MissingFileListsNothing) {
    EXPECT_TRUE(Load().empty());
    EXPECT_TRUE(DirectoryContents().empty());
}

// Random files of random sizes and bytes: reading hands over every whole record with a
// valid name, and a match end always leaves a well-formed sorted list of at most ten.
// Every rewrite waits for the disk, so only every twentieth file is also rewritten.
TEST_F(RecordsFile, RandomFilesReadAndRewriteSoundly) {
    // A fixed seed repeats the same files on each run with the same library, so the round number
    // in the trace is enough to find a failing file again.
    std::mt19937 random(20240611);
    // Up to 300 bytes is up to fifteen whole records, so the sizes cover empty files, torn tails
    // and lists beyond the limit of ten.
    std::uniform_int_distribution<int> sizes(0, 300);
    std::uniform_int_distribution<int> byteValues(0, 255);
    for (int round = 0; round < 3000; ++round) {
        Bytes content(static_cast<std::size_t>(sizes(random)));
        for (unsigned char& byte : content)
            byte = static_cast<unsigned char>(byteValues(random));
        WriteBytes(File(), content);
        SCOPED_TRACE("round " + std::to_string(round));

        std::size_t count = 0;
        LoadTopList(dir.Dir(), [&count](const TScoreEntry& entry) {
            ++count;
            const std::string name = entry.Name();
            // Sanitising an already valid name changes nothing, so equality shows that the reader
            // delivered valid UTF-8 whatever the bytes were.
            EXPECT_EQ(Utf8Sanitised(name), name);
        });
        // Integer division drops the torn tail: 19 bytes give 0 records, 45 give 2 and 300 give
        // 15, cut to 10.
        ASSERT_EQ(count, std::min(content.size() / ScoreEntrySize, MaxRecords));
        if (round % 20 != 0)
            continue;

        // The unsigned 32-bit value wraps into the signed range, so negative scores turn up as
        // well.
        const auto score = static_cast<std::int32_t>(random());
        ASSERT_TRUE(Finish("Player", score));
        const Bytes after = ReadBytes(File());
        const std::size_t kept = std::min<std::size_t>(count, MaxRecords);
        // The new result adds one record until the list is full: two records become three, 60
        // bytes, while ten stay ten, 200 bytes, whether or not the new score got in.
        ASSERT_EQ(after.size(), ScoreEntrySize * std::min<std::size_t>(kept + 1, MaxRecords));
        const Records list = *shownList;
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Random length bytes go up to 255, so this checks that the rewrite clamped them in
            // the file, not just in the names shown.
            EXPECT_LE(after[k * ScoreEntrySize], MaxNameBytes);
            if (k > 0) {
                EXPECT_GE(list[k - 1].score, list[k].score);
            }
        }
    }
}

} // namespace
} // namespace mavo
