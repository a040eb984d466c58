// The simulator's records: a file removed while a run goes on.
#include "records/records_file.h"
#include "records/temporary_directory.h"
#include "tools/sim/simulation.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace mavo::testing {
namespace {

// Keeps the top lists the run shows.
class TopLists : public sim::MatchObserver {
public:
    void TopListShown(const std::vector<sim::TopEntry>& entries) override {
        shown.push_back(entries);
    }
    std::vector<std::vector<sim::TopEntry>> shown;
};

// A records file that is gone at a match's end is made again, as at the start of a run,
// and takes that match's result: no result is dropped unnoticed.
TEST(SimRecords, RecordsFileRemovedMeanwhileIsMadeAgain) {
    TemporaryDirectory records("mavo-sim-records-");
    const std::filesystem::path file = RecordsPath(records.Dir());
    sim::SimulationSettings settings;
    settings.seed = 7;
    settings.recordsDir = records.Dir();
    EnsureRecordsFile(settings.recordsDir);
    TopLists observer;
    sim::Simulation simulation(settings, observer);
    simulation.PlayMatch();
    ASSERT_EQ(observer.shown.size(), 1u);
    ASSERT_EQ(observer.shown[0].size(), 2u);

    for (int match = 2; match <= 3; ++match) {
        ASSERT_TRUE(std::filesystem::remove(file));
        simulation.PlayMatch();
        ASSERT_EQ(observer.shown.size(), static_cast<std::size_t>(match));
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        // The new file: the default record and this match's result, no older one.
        std::vector<sim::TopEntry> kept;
        LoadTopList(records.Dir(), [&kept](const TScoreEntry& entry) {
            kept.push_back({entry.Name(), entry.Score});
        });
        ASSERT_EQ(kept.size(), 2u);
        const std::int32_t score = simulation.Table().Seats[HumanSeat].Score;
        const bool recorded = (kept[0].name == DefaultHumanName && kept[0].score == score) ||
                              (kept[1].name == DefaultHumanName && kept[1].score == score);
        EXPECT_TRUE(recorded) << "match " << match;
        EXPECT_EQ(observer.shown.back().size(), kept.size());
    }
}

} // namespace
} // namespace mavo::testing
