// mavo-sim with its seats given: the --players value, the per-seat lines after the
// summary, a human seat played through a player, and outside players, good and broken.
#include "records/temporary_directory.h"
#include "sim_process.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mavo::testing {
namespace {

// A newline at the end adds no empty line, so "a\nb\n" gives two lines and an empty text gives
// none. The tests rely on this when they compare the number of lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

namespace fs = std::filesystem;

// The space belongs to the command: RunSim quotes the whole argument. In a --players list a comma
// would end the entry, so the path must not hold one.
const std::string ExamplePlayer = std::string("external:python3 ") + MAVO_EXAMPLE_PLAYER;

class SimPlayers : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tests share no files. Within a test,
    // RunSim writes its two output files anew on each run, after the earlier run's text has been
    // read.
    TemporaryDirectory scratch{"mavo-sim-players-"};
};

TEST_F(SimPlayers, BadPlayersValuesAreUsageErrors) {
    // Each case begins with an option and its value, which the loop below also uses to label a
    // failure.
    std::vector<std::vector<std::string>> cases;
    for (const std::string value :
         {"", "strong", "classic,classic,classic", "classic,classic,classic,classic,classic",
          "classic,,classic,classic", "Strong,classic,classic,classic",
          "external:,classic,classic,classic", "human,classic,classic,classic"})
        cases.push_back({"--players", value});
    for (const std::string value :
         {"", "Jack", "Jack=", "4=strong", "Bob=strong", "=strong", "1=external:", "Ben=human"})
        cases.push_back({"--player", value});
    // Seats count from 0 with the human first, so seat 1 is Jack, and this names one seat twice,
    // by number and by name.
    cases.push_back({"--player", "1=strong", "--player", "jack=policy"});
    // A fraction needs digits on both sides of the point: "0.5" is used as a valid limit further
    // down, while ".5" and "5." are refused here.
    for (const std::string value : {"", "0", "-1", "abc", "1e3", ".5", "5.", "86401"})
        cases.push_back({"--player-timeout", value});
    for (const std::vector<std::string>& arguments : cases) {
        const std::string value = arguments[0] + " " + arguments[1];
        const SimRun run = RunSim(arguments, scratch.Path());
        EXPECT_EQ(run.exitCode, 2) << value;
        EXPECT_EQ(run.out, "") << value;
        EXPECT_NE(run.err.find("usage: mavo-sim"), std::string::npos) << value;
        // The first newline is the last byte, so the message is one line. An empty text would pass
        // this too, as both sides would be npos, but the check before it rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << value << ": " << run.err;
    }
}

TEST_F(SimPlayers, EachSeatGetsItsLineAfterTheSummary) {
    const SimRun run = RunSim({"--seed", "5", "--matches", "3", "--name", "Zoe", "--players",
                               "random,strong,policy," + ExamplePlayer},
                              scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The summary and four seat lines. This has to be an ASSERT, because the lines are indexed up
    // to 4 below.
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for a prefix.
    EXPECT_EQ(lines[0].rfind("matches 3, contracts 96,", 0), 0u) << lines[0];
    const std::regex seatLine(R"(seat (\S+) (\S+): mean (-?[0-9]+\.[0-9]) wins ([0-9]+))");
    // The name given with --name goes to seat 0, and the outside player is shown by its kind,
    // without its command.
    const std::vector<std::pair<std::string, std::string>> seats{
        {"Zoe", "random"}, {"Jack", "strong"}, {"Sandra", "policy"}, {"Ben", "external"}};
    double meanSum = 0;
    int wins = 0;
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[seat + 1], match, seatLine)) << lines[seat + 1];
        EXPECT_EQ(match[1], seats[seat].first);
        EXPECT_EQ(match[2], seats[seat].second);
        // Each mean is printed with one decimal and so is off by up to 0.05; four of them may add
        // up to 0.2, the tolerance below.
        meanSum += std::stod(match[3]);
        wins += std::stoi(match[4]);
    }
    // Every match hands out -2000 points in all, and has at least one best seat.
    EXPECT_NEAR(meanSum, -2000.0, 0.2);
    // Seats that tie for best each count a win, so three matches give at least 3 wins but may give
    // more.
    EXPECT_GE(wins, 3);
}

TEST_F(SimPlayers, WithTheDefaultsThereAreNoSeatLines) {
    const SimRun run = RunSim({"--matches", "2"}, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
}

TEST_F(SimPlayers, APlayedHumanSeatPressesTheCentresOfLegalCards) {
    // The trace takes standard output here, so the summary and the seat lines are looked for on
    // standard error.
    const SimRun run =
        RunSim({"--seed", "9", "--players", "strong,classic,classic,classic", "--trace", "-"},
               scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::regex click(R"(\{"e":"click","x":([0-9]+),"y":([0-9]+)\})");
    int clicks = 0;
    for (const std::string& line : Lines(run.out)) {
        // A press on a card that may not be played would show up in the trace as a message with
        // this text.
        EXPECT_EQ(line.find("Illegal move"), std::string::npos);
        std::smatch match;
        if (!std::regex_match(line, match, click))
            continue;
        ++clicks;
        // Cards start at x 20 and follow 74 apart, with their centre 37 further on. The first
        // centre is 57 and the second 131, and both leave 37 once 20 is taken off and the rest
        // divided by 74.
        EXPECT_EQ((std::stoi(match[1]) - 20) % 74, 37) << line;
        EXPECT_EQ(std::stoi(match[2]), 75) << line;
    }
    // Without a lower bound a trace with no clicks would pass, since the checks in the loop would
    // not run.
    EXPECT_GT(clicks, 150);
    EXPECT_NE(run.err.find("seat You strong:"), std::string::npos) << run.err;
}

TEST_F(SimPlayers, TheExamplePlayerPlaysAWholeMatchInAnySeat) {
    // Seat 0 is the human's, where the player's choices become presses on cards; seat 2 is a
    // computer seat, which needs no presses.
    for (const std::string& players : {ExamplePlayer + ",classic,classic,classic",
                                       "classic,classic," + ExamplePlayer + ",classic"}) {
        const SimRun run = RunSim({"--seed", "2", "--players", players}, scratch.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Lines(run.out).size(), 5u) << run.out;
        EXPECT_NE(run.out.find(" external: mean "), std::string::npos) << run.out;
    }
}

// A command with commas is given with --player, which wins over --players for its seat.
TEST_F(SimPlayers, PlayerGivesOneSeatACommandWithCommas) {
    // In a --players list the comma would split this command in two. The output of printf is
    // thrown away because the simulator would read it as an answer, and exec lets Python take the
    // shell's place.
    const std::string withCommas =
        "external:printf %s a,b >/dev/null; exec python3 " + std::string(MAVO_EXAMPLE_PLAYER);
    // One --player stands before --players and one after it, so the result shows that their order
    // does not matter. Sandra's "strong" and Ben's last "classic" are both replaced.
    const SimRun run = RunSim({"--player", "sandra=" + withCommas, "--players",
                               "random,classic,strong,classic", "--player", "3=policy"},
                              scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[2].rfind("seat Jack classic:", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("seat Sandra external:", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("seat Ben policy:", 0), 0u) << lines[4];
}

// Help that was asked for goes to standard output with status 0, unlike a usage error, which goes
// to standard error with status 2.
TEST_F(SimPlayers, HelpNamesEveryOption) {
    const SimRun run = RunSim({"--help"}, scratch.Path());
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--players K,K,K,K", "--player SEAT=K", "--player-timeout"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(SimPlayers, ABrokenOutsidePlayerStopsTheRunNamingItsSeat) {
    // Each pair is a shell command and a part of the complaint it must cause. Seat 0 chooses the
    // first contract, so Jack's first request is for a card and an answer with "contract" lacks
    // its "slot". The command that closes its output goes on reading, which sets it apart from
    // "true", which simply exits.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"while read l; do echo nope; done", "not one JSON object"},
        {"while read l; do echo '{\"slot\":9}'; done", "not one of the legal ones"},
        {"while read l; do echo '{\"slot\":\"0\"}'; done", "not a whole number"},
        {"while read l; do echo '{\"contract\":1}'; done", "no \"slot\""},
        {"while read l; do echo '{\"slot\":0} {}'; done", "not one JSON object"},
        {"true", "exited"},
        {"exec >&-; cat >/dev/null", "closed its output"},
        {"read l; printf '{\"slot\"'", "in the middle of an answer"},
        // Two answers to one request, in one write so that both are there at once.
        {"python3 " + std::string(MAVO_EXAMPLE_PLAYER) +
             " | while read a; do printf '%s\\n%s\\n' \"$a\" \"$a\"; done",
         "more than one line for one request"},
    };
    for (const auto& [command, complaint] : cases) {
        // None of these commands holds a comma, so they can stand in a --players list.
        const SimRun run = RunSim({"--players", "classic,external:" + command + ",classic,classic"},
                                  scratch.Path());
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << command << ": " << run.err;
        EXPECT_NE(run.err.find("seat Jack"), std::string::npos) << command << ": " << run.err;
        EXPECT_NE(run.err.find(complaint), std::string::npos) << command << ": " << run.err;
    }
}

// A line the player writes when nothing was asked ends the run as that, and is not taken
// as the answer to whatever request comes next: one sent late, while the next request still
// waits unread, and one sent after the player's input was closed at the end.
TEST_F(SimPlayers, ALineWhenNothingWasAskedEndsTheRun) {
    // The script answers its first request, repeats that answer after 0.2 s and then sleeps for
    // another 0.3 s before it reads again. The extra line therefore arrives while the next request
    // lies unread.
    const fs::path late = scratch.Path() / "late_player.py";
    std::ofstream(late) << "import json, sys, time\n"
                           "first = True\n"
                           "for line in sys.stdin:\n"
                           "    request = json.loads(line)\n"
                           "    key = 'contract' if request['ask'] == 'contract' else 'slot'\n"
                           "    answer = json.dumps({key: request['legal'][0]})\n"
                           "    print(answer, flush=True)\n"
                           "    if first:\n"
                           "        first = False\n"
                           "        time.sleep(0.2)\n"
                           "        print(answer, flush=True)\n"
                           "        time.sleep(0.3)\n";
    // In the second command the shell reaches echo once the example player has ended, which is
    // after its input was closed.
    for (const std::string& command :
         {"python3 " + late.string(),
          "python3 " + std::string(MAVO_EXAMPLE_PLAYER) + "; echo '{\"slot\":0}'"}) {
        const SimRun run = RunSim({"--player", "jack=external:" + command}, scratch.Path());
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err.find("outside player of seat Jack: it wrote a line when nothing was "
                               "asked: '{\"slot\":"),
                  std::string::npos)
            << command << ": " << run.err;
    }
}

// The process-group members of a player that are still alive (not zombies), found in /proc.
std::vector<pid_t> LiveMembersOfGroup(pid_t group) {
    std::vector<pid_t> members;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Entries that are not processes have no such file to read, and a process may end between
        // the listing and the reading; both are passed over.
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        if (!std::getline(stat, text))
            continue;
        // pid (comm) state ppid pgrp ...: the command may hold spaces and parentheses.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        char state = 0;
        pid_t parent = 0;
        pid_t memberGroup = 0;
        // From "12 (a b) S 1 12 ..." the text left is "S 1 12 ...", which gives state S, parent 1
        // and group 12. The parent is read just to get to the group.
        fields >> state >> parent >> memberGroup;
        // A zombie has ended and merely waits for its parent to collect its status, so it does not
        // count as left behind.
        if (memberGroup == group && state != 'Z')
            members.push_back(std::stoi(entry.path().filename().string()));
    }
    return members;
}

// Waits up to two seconds for the player's group to be gone: a killed process takes a
// moment to go.
bool GroupEnds(pid_t group) {
    // 200 looks with 10 ms between them make the two seconds.
    for (int look = 0; look < 200; ++look) {
        if (LiveMembersOfGroup(group).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Players that hang: each is stopped by the time limit, named with its seat, and its whole
// process group is gone when mavo-sim has ended, even a group that ignores SIGTERM. Each
// player writes its process group's number first.
TEST_F(SimPlayers, AHangingOutsidePlayerIsStoppedAndLeavesNothing) {
    const std::string example = "python3 " + std::string(MAVO_EXAMPLE_PLAYER);
    // An empty complaint means that the run must succeed although the player leaves a process
    // behind.
    struct Case {
        std::string command;
        const char* timeout; // the Python player needs a moment to start on a busy machine
        std::string complaint;
    };
    // An ignored SIGTERM is inherited by child processes, so in the cases with trap the background
    // sleep ignores it too and the group needs a stronger signal. The last player plays its match
    // and exits with 0, but its sleep stays in the group and must still be ended.
    const std::vector<Case> cases{
        {"cat >/dev/null", "0.5", "no answer within 0.5 s"},
        {"read l; printf '{\"slot\":0}'; cat >/dev/null", "0.5",
         "its answer did not end with a newline within 0.5 s"},
        {"trap '' TERM; exec >&-; sleep 60 & cat >/dev/null; wait", "0.5",
         "it closed its output or exited without answering"},
        {"trap '' TERM; " + example + "; while :; do sleep 1; done", "3",
         "it did not exit within 3 s after its input was closed"},
        {example + "; sleep 60 & exit 0", "3", ""},
    };
    const fs::path groupFile = scratch.Path() / "group";
    for (const auto& [command, timeout, complaint] : cases) {
        // A number left from the case before would be taken for this player's group if this player
        // wrote none.
        fs::remove(groupFile);
        const auto start = std::chrono::steady_clock::now();
        const SimRun run = RunSim({"--player-timeout", timeout, "--player",
                                   "jack=external:echo $$ >" + groupFile.string() + "; " + command},
                                  scratch.Path());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The longest limit is 3 s and the background processes sleep for 60 s, so a run that
        // waited for one of them would fail here.
        EXPECT_LT(seconds, 20) << command;
        if (complaint.empty()) {
            EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 1) << command;
            EXPECT_NE(run.err.find("outside player of seat Jack: " + complaint), std::string::npos)
                << command << ": " << run.err;
        }
        // The leading zero turns an empty file into 0, which the ASSERT reports, where stoi would
        // throw on an empty text. "0123" still reads as 123.
        const pid_t group = std::stoi("0" + ReadFile(groupFile));
        ASSERT_GT(group, 0) << command;
        EXPECT_TRUE(GroupEnds(group)) << command << " left " << LiveMembersOfGroup(group).size();
    }
}

// mavo-sim ended by a signal while it waits for a player ends the player's group too, and
// then ends as the signal ends a program.
TEST_F(SimPlayers, TerminatingTheRunEndsItsPlayers) {
    const fs::path groupFile = scratch.Path() / "group";
    const std::string player = "external:echo $$ >" + groupFile.string() +
                               "; trap '' TERM; sleep 60 & cat >/dev/null; wait";
    // RunSim returns when the program has ended, but this test needs the process number while it
    // runs, so it forks by itself. If exec fails, _exit ends the child without running the test's
    // own clean-up a second time.
    const pid_t sim = ::fork();
    if (sim == 0) {
        ::execl(MAVO_SIM_PATH, "mavo-sim", "--player", ("1=" + player).c_str(), nullptr);
        ::_exit(127);
    }
    ASSERT_GT(sim, 0);
    // Up to five seconds for the player to write its number; a signal sent earlier could find no
    // player to end.
    for (int look = 0; look < 500 && ReadFile(groupFile).empty(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const pid_t group = std::stoi("0" + ReadFile(groupFile));
    ASSERT_GT(group, 0);
    ::kill(sim, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(sim, &status, 0), sim);
    // The status must show death by SIGTERM itself; a normal exit with some error code would not
    // pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(GroupEnds(group)) << LiveMembersOfGroup(group).size() << " left";
}

} // namespace
} // namespace mavo::testing
