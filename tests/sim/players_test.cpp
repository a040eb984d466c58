// mavo-sim with its seats given: the --players value, the per-seat lines after the
// summary, a human seat played through a player, and outside players, good and broken.
#include "records/temporary_directory.h"
#include "sim_process.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace mavo::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const std::string ExamplePlayer = std::string("external:python3 ") + MAVO_EXAMPLE_PLAYER;

class SimPlayers : public ::testing::Test {
protected:
    TemporaryDirectory scratch{"mavo-sim-players-"};
};

TEST_F(SimPlayers, BadPlayersValuesAreUsageErrors) {
    for (const std::string value :
         {"", "strong", "classic,classic,classic", "classic,classic,classic,classic,classic",
          "classic,,classic,classic", "Strong,classic,classic,classic",
          "external:,classic,classic,classic", "human,classic,classic,classic"}) {
        const SimRun run = RunSim({"--players", value}, scratch.Path());
        EXPECT_EQ(run.exitCode, 2) << value;
        EXPECT_EQ(run.out, "") << value;
        EXPECT_NE(run.err.find("usage: mavo-sim"), std::string::npos) << value;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << value << ": " << run.err;
    }
}

TEST_F(SimPlayers, EachSeatGetsItsLineAfterTheSummary) {
    const SimRun run = RunSim({"--seed", "5", "--matches", "3", "--name", "Zoe", "--players",
                               "random,strong,policy," + ExamplePlayer},
                              scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[0].rfind("matches 3, contracts 96,", 0), 0u) << lines[0];
    const std::regex seatLine(R"(seat (\S+) (\S+): mean (-?[0-9]+\.[0-9]) wins ([0-9]+))");
    const std::vector<std::pair<std::string, std::string>> seats{
        {"Zoe", "random"}, {"Jack", "strong"}, {"Sandra", "policy"}, {"Ben", "external"}};
    double meanSum = 0;
    int wins = 0;
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[seat + 1], match, seatLine)) << lines[seat + 1];
        EXPECT_EQ(match[1], seats[seat].first);
        EXPECT_EQ(match[2], seats[seat].second);
        meanSum += std::stod(match[3]);
        wins += std::stoi(match[4]);
    }
    // Every match hands out -2000 points in all, and has at least one best seat.
    EXPECT_NEAR(meanSum, -2000.0, 0.2);
    EXPECT_GE(wins, 3);
}

TEST_F(SimPlayers, WithTheDefaultsThereAreNoSeatLines) {
    const SimRun run = RunSim({"--matches", "2"}, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
}

TEST_F(SimPlayers, APlayedHumanSeatPressesTheCentresOfLegalCards) {
    const SimRun run =
        RunSim({"--seed", "9", "--players", "strong,classic,classic,classic", "--trace", "-"},
               scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::regex click(R"(\{"e":"click","x":([0-9]+),"y":([0-9]+)\})");
    int clicks = 0;
    for (const std::string& line : Lines(run.out)) {
        EXPECT_EQ(line.find("Illegal move"), std::string::npos);
        std::smatch match;
        if (!std::regex_match(line, match, click))
            continue;
        ++clicks;
        EXPECT_EQ((std::stoi(match[1]) - 20) % 74, 37) << line;
        EXPECT_EQ(std::stoi(match[2]), 75) << line;
    }
    EXPECT_GT(clicks, 150);
    EXPECT_NE(run.err.find("seat You strong:"), std::string::npos) << run.err;
}

TEST_F(SimPlayers, TheExamplePlayerPlaysAWholeMatchInAnySeat) {
    for (const std::string& players : {ExamplePlayer + ",classic,classic,classic",
                                       "classic,classic," + ExamplePlayer + ",classic"}) {
        const SimRun run = RunSim({"--seed", "2", "--players", players}, scratch.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Lines(run.out).size(), 5u) << run.out;
        EXPECT_NE(run.out.find(" external: mean "), std::string::npos) << run.out;
    }
}

TEST_F(SimPlayers, ABrokenOutsidePlayerStopsTheRunNamingItsSeat) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"while read l; do echo nope; done", "not one JSON object"},
        {"while read l; do echo '{\"slot\":9}'; done", "not one of the legal ones"},
        {"while read l; do echo '{\"slot\":\"0\"}'; done", "not a whole number"},
        {"while read l; do echo '{\"contract\":1}'; done", "no \"slot\""},
        {"while read l; do echo '{\"slot\":0} {}'; done", "not one JSON object"},
        {"true", "exited"},
        {"exec >&-; cat >/dev/null", "closed its output"},
        {"read l; printf '{\"slot\"'", "in the middle of an answer"},
    };
    for (const auto& [command, complaint] : cases) {
        const SimRun run = RunSim({"--players", "classic,external:" + command + ",classic,classic"},
                                  scratch.Path());
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << command << ": " << run.err;
        EXPECT_NE(run.err.find("seat Jack"), std::string::npos) << command << ": " << run.err;
        EXPECT_NE(run.err.find(complaint), std::string::npos) << command << ": " << run.err;
    }
}

} // namespace
} // namespace mavo::testing
