// mavo-sim as a program: its trace follows the published format, the same seed gives
// the same bytes, the records file is the one of --records, and bad arguments stop it
// with a one-line usage error.
#include "records/temporary_directory.h"
#include "sim_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace mavo::testing {
namespace {

namespace fs = std::filesystem;

// The top-level keys of a JSON object line, in the order they are written.
std::vector<std::string> TopLevelKeys(std::string_view line) {
    // The line is scanned by hand because QJsonObject keeps its keys sorted and so loses the order
    // in which they were written.
    std::vector<std::string> keys;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // True when the next string at the top level is a key: after the opening brace and after a
    // comma. In {"e":"click","x":5} it is cleared when "e" starts, so "click" is taken as a value,
    // and the comma sets it again for "x".
    bool keyNext = false;
    bool capturing = false;
    std::string current;
    for (char c : line) {
        if (inString) {
            if (escaped) {
                // The character after a backslash is passed over unread, so an escaped quote does
                // not end the string.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
                if (capturing)
                    keys.push_back(current);
                capturing = false;
                continue;
            }
            if (capturing)
                current += c;
            continue;
        }
        if (c == '"') {
            inString = true;
            // Strings inside a nested array or object are at depth 2 or more and are not
            // collected.
            capturing = depth == 1 && keyNext;
            keyNext = false;
            current.clear();
        } else if (c == '{' || c == '[') {
            ++depth;
            // After a bracket, or a brace further in, no top-level key can follow until the next
            // comma at depth 1.
            keyNext = c == '{' && depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            keyNext = true;
        }
    }
    return keys;
}

// Qt hands out JSON numbers as doubles, so a whole number is one that floor leaves unchanged. A
// number written as a string fails at isDouble.
bool IsInteger(const QJsonValue& value) {
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
}

bool IsIntegerArray(const QJsonValue& value, qsizetype size) {
    if (!value.isArray() || value.toArray().size() != size)
        return false;
    for (const QJsonValue& item : value.toArray()) {
        if (!IsInteger(item))
            return false;
    }
    return true;
}

// One line of the trace; event repeats the object's "e" so that the rules can compare it without
// converting it each time.
struct TraceLine {
    std::string event;
    QJsonObject object;
};

// Reads the trace and checks each line on its own: a JSON object whose keys are exactly
// those of its event, in their order, with values of the right kind.
std::vector<TraceLine> ReadTrace(const std::string& trace) {
    // The keys stand in the order the trace must write them, because they are compared as
    // sequences.
    static const std::map<std::string, std::vector<std::string>> keysOf{
        {"new", {"e", "match"}},
        {"deal", {"e", "hands"}},
        {"beep", {"e"}},
        {"choose", {"e", "seat", "game"}},
        {"click", {"e", "x", "y"}},
        {"play", {"e", "seat", "card"}},
        {"trick", {"e", "winner", "value"}},
        {"pause", {"e", "ms"}},
        {"erase", {"e"}},
        {"msg", {"e", "kind", "text"}},
        {"score", {"e", "scores"}},
        {"top", {"e", "entries"}},
    };
    // Keys whose values must be whole numbers. The values of hands, scores, entries, kind and text
    // are looked at in CheckTraceRules.
    static const std::set<std::string> integerKeys{"match", "seat",   "game",  "x", "y",
                                                   "card",  "winner", "value", "ms"};
    std::vector<TraceLine> lines;
    std::istringstream in(trace);
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string where = "line " + std::to_string(lines.size() + 1) + ": " + raw;
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(raw), &error);
        // The checks here are EXPECTs because an ASSERT returns without a value, which a function
        // that returns the lines cannot do.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << where;
        EXPECT_TRUE(document.isObject()) << where;
        // A line without "e", or one that is no object, gets an empty event, which is not in the
        // table and is reported as unknown.
        TraceLine line{document.object().value("e").toString().toStdString(), document.object()};
        const auto keys = keysOf.find(line.event);
        if (keys == keysOf.end()) {
            ADD_FAILURE() << "unknown event, " << where;
            continue;
        }
        EXPECT_EQ(TopLevelKeys(raw), keys->second) << where;
        for (const std::string& key : keys->second) {
            if (integerKeys.contains(key)) {
                EXPECT_TRUE(IsInteger(line.object.value(QString::fromStdString(key)))) << where;
            }
        }
        lines.push_back(std::move(line));
    }
    EXPECT_TRUE(in.eof());
    return lines;
}

// Fills hands with the new deal for the play events that follow. Four hands of 8 different cards
// from 0 to 31 make up the whole pack, so no separate check for a missing card is needed.
void CheckDeal(const QJsonObject& deal, std::array<std::bitset<32>, 4>& hands) {
    const QJsonArray rows = deal.value("hands").toArray();
    ASSERT_EQ(rows.size(), 4);
    std::bitset<32> all;
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_TRUE(IsIntegerArray(rows[seat], 8));
        hands[seat].reset();
        for (const QJsonValue& card : rows[seat].toArray()) {
            // A value that does not fit an int becomes -1 and fails the range check, which must
            // come before test because bitset throws on a position out of range.
            const int number = card.toInt(-1);
            ASSERT_TRUE(number >= 0 && number < 32 && !all.test(number));
            all.set(number);
            hands[seat].set(number);
        }
    }
}

void CheckTopList(const QJsonObject& top) {
    const QJsonArray rows = top.value("entries").toArray();
    EXPECT_LE(rows.size(), 10);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QJsonArray entry = rows[row].toArray();
        ASSERT_EQ(entry.size(), 2);
        EXPECT_TRUE(entry[0].isString());
        EXPECT_TRUE(IsInteger(entry[1]));
        if (row > 0) {
            // Equal scores may stand next to each other. The row above was already found to be a
            // pair on the pass before, so its second item exists.
            EXPECT_GE(rows[row - 1].toArray()[1].toInt(), entry[1].toInt());
        }
    }
}

// The rules that span lines: beeps before every box and chooser, each match opened by
// new and closed by its score, "Game Over !!!" and top list, 32 contracts chosen by the
// seats in turn, every trick shown with its pause, and every card played once from
// the hand it was dealt to.
void CheckTraceRules(const std::vector<TraceLine>& lines, int matches) {
    ASSERT_FALSE(lines.empty());
    // match starts at -1 and is raised by each "new", so the first line has to be one for the
    // counts below to hold.
    ASSERT_EQ(lines.front().event, "new");
    int match = -1;
    std::size_t matchStart = 0;
    int chooses = 0;
    int scores = 0;
    // By seat and then game: the contracts already chosen in the current match.
    std::array<std::array<bool, 8>, 4> chosen{};
    std::array<std::bitset<32>, 4> hands{};
    std::bitset<32> played;

    // end is the index just past the match's last line: that of the next "new", or the number of
    // lines for the last match. The counters must still be those of the match being closed, so
    // this runs before they are reset.
    auto closeMatch = [&](std::size_t end) {
        ASSERT_EQ(chooses, 32) << "match " << match;
        ASSERT_EQ(scores, 32) << "match " << match;
        // Guards the four lines read back from the end, which must not reach into the match
        // before.
        ASSERT_GE(end - matchStart, 4u);
        EXPECT_EQ(lines[end - 4].event, "score");
        EXPECT_EQ(lines[end - 3].event, "beep");
        EXPECT_EQ(lines[end - 2].event, "msg");
        EXPECT_EQ(lines[end - 2].object.value("kind").toString(), "confirmation");
        EXPECT_EQ(lines[end - 2].object.value("text").toString(), "Game Over !!!");
        EXPECT_EQ(lines[end - 1].event, "top");
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TraceLine& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1);
        // Together with the check on beeps below, this pairs them one to one: each box or chooser
        // has its own beep directly before it, and no beep stands alone.
        if (line.event == "msg" || line.event == "choose") {
            EXPECT_TRUE(i > 0 && lines[i - 1].event == "beep") << where;
        }
        if (line.event == "beep") {
            EXPECT_TRUE(i + 1 < lines.size() &&
                        (lines[i + 1].event == "msg" || lines[i + 1].event == "choose"))
                << where;
        }
        if (line.event == "new") {
            // There is no match to close at the first "new".
            if (match >= 0)
                closeMatch(i);
            ++match;
            EXPECT_EQ(line.object.value("match").toInt(), match) << where;
            matchStart = i;
            chooses = scores = 0;
            chosen = {};
        } else if (line.event == "deal") {
            CheckDeal(line.object, hands);
            // A new deal brings all 32 cards back, so a card played in an earlier deal may be
            // played again.
            played.reset();
        } else if (line.event == "choose") {
            const int seat = line.object.value("seat").toInt();
            const int game = line.object.value("game").toInt();
            // chooses still counts the choices before this one: the first is seat 0's at 0, and
            // the fifth is seat 0's again at 4. Over 32 choices each seat has 8 turns, and as none
            // may repeat a game, each takes all eight.
            EXPECT_EQ(seat, chooses % 4) << where;
            ASSERT_TRUE(game >= 0 && game < 8) << where;
            EXPECT_FALSE(chosen[seat][game]) << where;
            chosen[seat][game] = true;
            ++chooses;
        } else if (line.event == "play") {
            const int seat = line.object.value("seat").toInt();
            const int card = line.object.value("card").toInt();
            // An ASSERT, as the numbers are used as indexes right below.
            ASSERT_TRUE(seat >= 0 && seat < 4 && card >= 0 && card < 32) << where;
            // hands stays as it was dealt, so a second play of the same card is caught by played
            // and not here.
            EXPECT_TRUE(hands[seat].test(card)) << where;
            EXPECT_FALSE(played.test(card)) << where;
            played.set(card);
        } else if (line.event == "trick") {
            EXPECT_TRUE(i + 1 < lines.size() && lines[i + 1].event == "pause") << where;
        } else if (line.event == "pause") {
            EXPECT_EQ(line.object.value("ms").toInt(), 3000) << where;
        } else if (line.event == "msg") {
            static const std::set<QString> kinds{"information", "error", "confirmation"};
            EXPECT_TRUE(kinds.contains(line.object.value("kind").toString())) << where;
            EXPECT_TRUE(line.object.value("text").isString()) << where;
            if (line.object.value("text").toString() == "Game Over !!!") {
                // The closing message may not come before the last contract is scored; closeMatch
                // checks that it comes at all.
                EXPECT_EQ(scores, 32) << where;
            }
        } else if (line.event == "score") {
            EXPECT_TRUE(IsIntegerArray(line.object.value("scores"), 4)) << where;
            ++scores;
        } else if (line.event == "top") {
            CheckTopList(line.object);
        }
    }
    // No "new" follows the last match, so it is closed here.
    closeMatch(lines.size());
    // Matches are numbered from 0, so the last number is one less than their count.
    EXPECT_EQ(match + 1, matches);
}

class SimProgram : public ::testing::Test {
protected:
    TemporaryDirectory scratch{"mavo-sim-test-"};

    fs::path Scratch(const char* name) const { return scratch.Path() / name; }
};

TEST_F(SimProgram, SameSeedGivesTheSameTraceByteForByte) {
    // Runs three matches with the seed, writes the trace to the named scratch file and returns its
    // bytes.
    const auto traceOf = [this](const char* seed, const char* file) {
        const SimRun run = RunSim(
            {"--seed", seed, "--matches", "3", "--trace", Scratch(file).string()}, scratch.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // With the trace in a file the summary goes to standard output.
        EXPECT_EQ(run.out.rfind("matches 3, contracts 96, tricks ", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
        return ReadFile(Scratch(file));
    };
    const std::string first = traceOf("7", "first.jsonl");
    // Two empty traces would be equal as well, so the comparison below needs this.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(traceOf("7", "second.jsonl"), first);
    // A trace that did not depend on the seed would pass the comparison above, but not this one.
    EXPECT_NE(traceOf("8", "other.jsonl"), first);

    // To standard output the same bytes, and the summary moves to standard error.
    const SimRun toStdout =
        RunSim({"--seed", "7", "--matches", "3", "--trace", "-"}, scratch.Path());
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, first);
    EXPECT_EQ(toStdout.err.rfind("matches 3, contracts 96, tricks ", 0), 0u) << toStdout.err;
}

TEST_F(SimProgram, TraceFollowsTheFormat) {
    // 4294967295 is the largest 32-bit seed; the next number is among the bad arguments further
    // down.
    for (const char* seed : {"7", "1", "4294967295"}) {
        const SimRun run =
            RunSim({"--seed", seed, "--matches", "3", "--trace", "-"}, scratch.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        CheckTraceRules(ReadTrace(run.out), 3);
    }
}

TEST_F(SimProgram, NamesAreEscapedAndKeptWhole) {
    // A quote, a tab, a backslash and a character of two bytes: 10 bytes, so the records
    // keep the whole name.
    const std::string name = "Zo\xC3\xAB \"Q\"\t\\";
    const SimRun run = RunSim({"--seed", "11", "--name", name, "--trace", "-"}, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<TraceLine> lines = ReadTrace(run.out);
    // Without --matches the program plays one match.
    CheckTraceRules(lines, 1);
    // A fresh records file holds "Jack" 0; the human's result joins it.
    const QJsonArray rows = lines.back().object.value("entries").toArray();
    ASSERT_EQ(rows.size(), 2);
    // The default record holds 0, so whether the human's row is first or second depends on how the
    // match went; either place is accepted.
    const QString expected = QString::fromUtf8(name);
    EXPECT_TRUE(rows[0].toArray()[0].toString() == expected ||
                rows[1].toArray()[0].toString() == expected)
        << run.out.substr(run.out.rfind("{\"e\":\"top\""));
}

// The seat lines after the summary name the player as the trace does: control characters
// escaped, so a name can neither break the line nor speak to the terminal.
TEST_F(SimProgram, SeatLinesEscapeThePlayersName) {
    // The third name holds a whole false seat line. Printed as it is, its newline would add a line
    // to the output and the count of five below would fail.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"You", "You"},
        {"Zo\xC3\xAB B", "Zo\xC3\xAB B"},
        {"A\x1b[2J\nseat Jack classic: mean 9999.0 wins 1\rB",
         "A\\u001b[2J\\nseat Jack classic: mean 9999.0 wins 1\\rB"},
        {"\t\x07\x7f\xC2\x9B", "\\t\\u0007\\u007f\\u009b"},
    };
    for (const auto& c : cases) {
        const SimRun run = RunSim(
            {"--seed", "5", "--name", c.name, "--players", "classic,classic,classic,classic"},
            scratch.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> lines;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);)
            lines.push_back(line);
        // The summary and one line for each seat, the player's first.
        ASSERT_EQ(lines.size(), 5u) << run.out;
        // The cut is made at the last ": mean" because the third name holds one of its own.
        EXPECT_EQ(lines[1].substr(0, lines[1].rfind(": mean")), "seat " + c.shown + " classic")
            << lines[1];
        // char may be signed, and then the bytes of a two-byte character would be below 0x20
        // without the cast. Newlines are allowed here because they end the lines; the count above
        // shows that there are no extra ones.
        for (const char byte : run.out)
            EXPECT_FALSE(byte != '\n' && (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f))
                << "a control character in " << run.out;
    }
}

TEST_F(SimProgram, RecordsGoToTheGivenDirectoryAndMakeTheTopList) {
    const fs::path records = Scratch("records");
    fs::create_directory(records);
    // The game itself may have left a records file beside the build's programs; the
    // simulator must neither make one there nor touch one that is there.
    const fs::path besideProgram = fs::path(MAVO_SIM_PATH).parent_path() / "Mavo.ini";
    // Both cases are covered: a file that was there must keep its bytes, and one that was not
    // there must not appear.
    const bool existedBefore = fs::exists(besideProgram);
    const std::string before = existedBefore ? ReadFile(besideProgram) : std::string();
    const SimRun run =
        RunSim({"--seed", "3", "--matches", "2", "--records", records.string(), "--trace", "-"},
               scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<TraceLine> lines = ReadTrace(run.out);

    // The default record and one per match, and the last top list shows the file.
    const std::string file = ReadFile(records / "Mavo.ini");
    // Three records of 20 bytes each: the default one and one for each of the two matches.
    ASSERT_EQ(file.size(), 60u);
    const QJsonArray rows = lines.back().object.value("entries").toArray();
    ASSERT_EQ(rows.size(), 3);
    // Rows are compared by position, so the file must hold its records in the same order as the
    // list shows them.
    for (int row = 0; row < 3; ++row) {
        // Byte 0 of a record is the length of the name, the name follows from byte 1, and bytes 16
        // to 19 hold the score with the lowest byte first.
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data()) + 20 * row;
        const std::string fileName(reinterpret_cast<const char*>(bytes) + 1, bytes[0]);
        // Putting the score together by shifts gives the same value on a machine of either byte
        // order. The cast brings back negative scores: 9C FF FF FF is 0xFFFFFF9C, which is -100.
        const auto fileScore = static_cast<std::int32_t>(
            std::uint32_t{bytes[16]} | std::uint32_t{bytes[17]} << 8 |
            std::uint32_t{bytes[18]} << 16 | std::uint32_t{bytes[19]} << 24);
        EXPECT_EQ(rows[row].toArray()[0].toString().toStdString(), fileName);
        EXPECT_EQ(rows[row].toArray()[1].toInt(), fileScore);
    }
    EXPECT_EQ(fs::exists(besideProgram), existedBefore);
    if (existedBefore) {
        EXPECT_EQ(ReadFile(besideProgram), before);
    }
}

TEST_F(SimProgram, BadArgumentsGiveAOneLineUsageError) {
    // Two of the numbers lie just past a type's range: 4294967296 is one more than 32 unsigned
    // bits hold, and 2147483648 one more than a signed 32-bit int. The lone "7" is a value with no
    // option before it.
    const std::vector<std::vector<std::string>> cases{
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--seed", "+3"},
        {"--seed", "4294967296"},
        {"--matches", "0"},
        {"--matches", "1.5"},
        {"--matches", "2147483648"},
        {"--name"},
        {"--name", "\xFF"},
        {"--name", std::string(256, 'a')},
        {"--records", Scratch("missing").string()},
        {"--trace", ""},
        {"--seed", "1", "--seed", "2"},
        {"--frobnicate"},
        {"7"},
    };
    for (const auto& arguments : cases) {
        const SimRun run = RunSim(arguments, scratch.Path());
        // Some cases have a single argument, so the second is added to the label only if there is
        // one.
        const std::string shown =
            arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : "");
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_NE(run.err.find("usage: mavo-sim [--seed N]"), std::string::npos) << shown;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    }
}

// Records that cannot be kept stop the run with a message and status 1, at the start or
// at the match end; none of them makes the run wait.
TEST_F(SimProgram, RecordsThatCannotBeKeptFailTheRun) {
    // make puts the obstacle where the records file would be, and prefix is placed before the
    // program on the shell's command line, empty for a plain start.
    struct Case {
        const char* title;
        std::function<void(const fs::path& file)> make;
        const char* complaint;
        std::string prefix;
    };
    // Each record is 1 + 1 + 14 + 1 + 3 = 20 bytes: the length 1, a letter from A to J, padding,
    // and a score from 100 down to 91. That makes 200 bytes, written by the test itself and so not
    // under the size limit.
    const auto tenRecords = [](const fs::path& file) {
        std::string bytes;
        for (int k = 0; k < 10; ++k)
            bytes += std::string(1, '\1') + std::string(1, char('A' + k)) + std::string(14, '\0') +
                     std::string(1, char(100 - k)) + std::string(3, '\0');
        std::ofstream(file, std::ios::binary) << bytes;
    };
    // Opening a FIFO for reading normally waits until somebody writes to it, so the program must
    // see what it is before it reads. The second link points to a name that does not exist, the
    // third to itself.
    std::vector<Case> cases{
        {"fifo", [](const fs::path& file) { ::mkfifo(file.c_str(), 0666); }, "Not a regular file",
         ""},
        {"dangling link", [](const fs::path& file) { fs::create_symlink("gone", file); },
         "No such file or directory", ""},
        {"link loop", [](const fs::path& file) { fs::create_symlink("Mavo.ini", file); },
         "Too many levels of symbolic links", ""},
    };
    // A file size limit stands in for a full disk: ten records do not fit in 150 bytes,
    // the one-line error does.
    if (fs::exists("/usr/bin/prlimit"))
        cases.push_back({"full disk", tenRecords, "not recorded: Cannot write file",
                         "/usr/bin/prlimit --fsize=150"});
    for (const Case& c : cases) {
        // The title also names the directory, so the titles must differ; the spaces in them are
        // kept by RunSim's quoting.
        const fs::path records = Scratch(c.title);
        fs::create_directory(records);
        c.make(records / "Mavo.ini");
        SimStart start;
        start.prefix = c.prefix;
        const SimRun run = RunSim({"--records", records.string()}, scratch.Path(), start);
        EXPECT_EQ(run.exitCode, 1) << c.title;
        // A run that failed prints no summary, even if the failure came after the match was
        // played.
        EXPECT_EQ(run.out, "") << c.title;
        EXPECT_NE(run.err.find(c.complaint), std::string::npos) << c.title << ": " << run.err;
        EXPECT_NE(run.err.find((records / "Mavo.ini").string()), std::string::npos) << run.err;
    }
}

TEST_F(SimProgram, AFullStandardOutputFailsTheRun) {
    SimStart start;
    // On Linux a write to /dev/full fails as on a full disk. RunSim reads nothing back from a path
    // given this way, so the result shows in the status and on standard error.
    start.stdoutPath = "/dev/full";
    const SimRun run = RunSim({}, scratch.Path(), start);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the summary could not be written to standard output"),
              std::string::npos)
        << run.err;
}

TEST_F(SimProgram, AnUnwritableTraceFailsWithoutPlaying) {
    // The directory "missing" is never made, so the trace file cannot be created there.
    const SimRun run = RunSim({"--trace", Scratch("missing/trace.jsonl").string()}, scratch.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot write the trace"), std::string::npos) << run.err;
}

} // namespace
} // namespace mavo::testing
