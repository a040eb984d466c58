// mavo-sim --history: every match written into the history as it is played, the trace
// unchanged by it, and a file that is not a history left alone.
#include "history/history_database.h"
#include "history/match_replay.h"
#include "history/stored_match.h"
#include "records/temporary_directory.h"
#include "sim_process.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace mavo::testing {
namespace {

namespace fs = std::filesystem;
using history::MatchMove;

// Qt's SQL drivers load only inside an application object.
QCoreApplication& Application() {
    // QCoreApplication keeps references to argc and argv, so they are static like the application
    // itself and outlive this call.
    static int argc = 1;
    static char name[] = "sim_history_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// What the trace says the history must hold for one match.
struct TracedMatch {
    // Contract choices and card plays share one list in the order they happened, which is the form
    // StoredMatch::moves is compared with.
    std::vector<MatchMove> moves;
    std::vector<DealtHands> deals;
    // One row of four seat totals per "score" event, so the last row is the final result.
    std::vector<std::array<int, 4>> totals;
    std::vector<std::pair<int, int>> choices; // chooser, contract of each contract
};

// Reads the trace as one JSON object per line. A "new" event opens a match and later events belong
// to the newest one, so the trace must begin with "new"; back() needs a match to exist. Kinds not
// named here add nothing.
std::vector<TracedMatch> MatchesOf(const std::string& trace) {
    std::vector<TracedMatch> matches;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        const QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        const QString kind = event.value("e").toString();
        if (kind == "new")
            matches.emplace_back();
        // Fetched again for every line, because emplace_back may move the matches and leave an
        // older reference dangling.
        TracedMatch& match = matches.back();
        if (kind == "deal") {
            DealtHands& hands = match.deals.emplace_back();
            const QJsonArray seats = event.value("hands").toArray();
            for (int seat = 0; seat < SeatCount; ++seat) {
                for (int slot = 0; slot < HandSize; ++slot)
                    hands[seat][slot] = seats[seat].toArray()[slot].toInt();
            }
        } else if (kind == "choose") {
            const int seat = event.value("seat").toInt();
            const int contract = event.value("game").toInt();
            match.choices.emplace_back(seat, contract);
            // A choice is recorded twice: here as a move for the replay order, and above as a pair
            // to compare contract by contract.
            match.moves.push_back({seat, MatchMove::Kind::Contract, contract, {}});
        } else if (kind == "play") {
            match.moves.push_back({event.value("seat").toInt(),
                                   MatchMove::Kind::Card,
                                   event.value("card").toInt(),
                                   {}});
        } else if (kind == "score") {
            const QJsonArray scores = event.value("scores").toArray();
            match.totals.push_back(
                {scores[0].toInt(), scores[1].toInt(), scores[2].toInt(), scores[3].toInt()});
        }
    }
    return matches;
}

class SimHistory : public ::testing::Test {
protected:
    // The first test to run creates the application; later calls return the same one.
    void SetUp() override { Application(); }

    // GoogleTest builds a new fixture for each test, so no test sees another's history file.
    TemporaryDirectory scratch{"mavo-sim-history-"};
    fs::path Scratch(const char* name) const { return scratch.Path() / name; }
};

TEST_F(SimHistory, EveryMatchIsWrittenAndTheTraceStaysTheSame) {
    const std::string path = Scratch("history.sqlite").string();
    // The same seed without a history gives the baseline: the trace must match it character for
    // character.
    const SimRun plain = RunSim({"--seed", "5", "--matches", "3", "--trace", "-"}, scratch.Path());
    const SimRun kept = RunSim({"--seed", "5", "--matches", "3", "--trace", "-", "--history", path},
                               scratch.Path());
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(kept.out, plain.out);

    const std::vector<TracedMatch> traced = MatchesOf(kept.out);
    history::HistoryDatabase database(QString::fromStdString(path));
    std::vector<history::MatchSummary> listed = history::ListMatches(database);
    ASSERT_EQ(listed.size(), 3u);
    // ListMatches puts the newest match first. Without the reversal, match 0 of the trace would be
    // compared with the last one stored.
    std::reverse(listed.begin(), listed.end()); // oldest first, as the trace
    for (std::size_t match = 0; match < traced.size(); ++match) {
        const history::StoredMatch stored = *history::LoadMatch(database, listed[match].id);
        EXPECT_EQ(stored.summary.state, history::match_state::Finished);
        EXPECT_EQ(stored.summary.player, "You");
        EXPECT_EQ(stored.summary.opponents, "classic");
        EXPECT_EQ(stored.summary.contractsPlayed, 32);
        // Seat 0 is the player's seat, so its entry in the last row of totals is the player's
        // final score.
        EXPECT_EQ(stored.summary.playerTotal, traced[match].totals.back()[0]);
        // Every seat's moves and every deal, and who played each seat.
        EXPECT_EQ(stored.seatKinds,
                  (history::SeatKinds{"random", "classic", "classic", "classic"}));
        // A simulated match stores no inputs; its moves and deals have to be enough for the replay
        // below.
        EXPECT_TRUE(stored.inputs.empty());
        EXPECT_EQ(stored.moves, traced[match].moves) << "match " << match;
        EXPECT_EQ(stored.deals, traced[match].deals) << "match " << match;
        // Those alone play the whole match again, as Continue plays it.
        EXPECT_EQ(history::VerifyReplay(stored), 32) << "match " << match;
        ASSERT_EQ(stored.contracts.size(), 32u);
        for (std::size_t number = 0; number < 32; ++number) {
            const history::StoredContract& contract = stored.contracts[number];
            // Stored contracts are numbered from 1 while the vectors count from 0, so index 0
            // holds contract 1 and index 31 holds contract 32.
            EXPECT_EQ(contract.number, static_cast<int>(number) + 1);
            EXPECT_EQ(contract.chooser, traced[match].choices[number].first);
            EXPECT_EQ(contract.contract, traced[match].choices[number].second);
            EXPECT_EQ(contract.totals, traced[match].totals[number]);
        }
    }
    // A second run adds its matches to the same file; seats of different kinds are mixed
    // opponents, each seat's kind kept.
    ASSERT_EQ(
        RunSim({"--seed", "6", "--players", "random,classic,policy,classic", "--history", path},
               scratch.Path())
            .exitCode,
        0);
    // The same database object is queried again, so it must see rows added by another process
    // after it was opened.
    listed = history::ListMatches(database);
    // Three matches from the earlier run and one from this run, which was given no --matches.
    ASSERT_EQ(listed.size(), 4u);
    // The list is not reversed this time, so index 0 is the match just added.
    EXPECT_EQ(listed[0].opponents, "mixed");
    EXPECT_EQ(history::LoadMatch(database, listed[0].id)->seatKinds,
              (history::SeatKinds{"random", "classic", "policy", "classic"}));
}

// Refusal has four visible parts: exit code 1, nothing on standard output, an error that names the
// path, and the file's content unchanged.
TEST_F(SimHistory, AFileThatIsNotAHistoryStopsTheRunAndIsLeftAlone) {
    const fs::path path = Scratch("notes.sqlite");
    {
        // The inner block closes the stream, so the text is on disk before the simulator opens the
        // file.
        std::ofstream notes(path, std::ios::binary);
        notes << "my notes\n";
    }
    const SimRun run = RunSim({"--history", path.string()}, scratch.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(path.string()), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(path), "my notes\n");
}

} // namespace
} // namespace mavo::testing
