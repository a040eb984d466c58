// Seeded matches played through the simulator's host, with the table checked after
// every event of every match.
#include "invariant_checker.h"
#include "records/records_file.h"
#include "records/temporary_directory.h"
#include "tools/sim/simulation.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace mavo::testing {
namespace {

struct SoakCase {
    const char* name;
    std::uint32_t firstSeed;
    int seeds;
    int matchesPerSeed;
    // Who plays the seats, as mavo-sim's --players takes it; empty: the defaults.
    std::string players;
};

void PrintTo(const SoakCase& soak, std::ostream* out) {
    *out << soak.seeds << " seeds from " << soak.firstSeed << ", " << soak.matchesPerSeed
         << " matches each, human named " << soak.name << ", seats "
         << (soak.players.empty() ? "as by default" : soak.players);
}

const std::string ExamplePlayer = std::string("external:python3 ") + MAVO_EXAMPLE_PLAYER;

class SimSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SimSoak, EveryEventKeepsTheTableSound) {
    const SoakCase& soak = GetParam();
    for (int i = 0; i < soak.seeds; ++i) {
        const std::uint32_t seed = soak.firstSeed + static_cast<std::uint32_t>(i);
        TemporaryDirectory records("mavo-soak-");
        sim::SimulationSettings settings;
        settings.seed = seed;
        settings.playerName = soak.name;
        settings.recordsDir = records.Path().string() + "/";
        EnsureRecordsFile(settings.recordsDir);
        if (!soak.players.empty()) {
            std::string error;
            const auto seats = sim::ParseSeats(soak.players, error);
            ASSERT_TRUE(seats.has_value()) << error;
            settings.seats = *seats;
        }

        InvariantChecker checker;
        sim::Simulation simulation(settings, checker);
        checker.Watch(simulation.Table());
        for (int match = 0; match < soak.matchesPerSeed && checker.FirstFault().empty(); ++match)
            simulation.PlayMatch();

        ASSERT_EQ(checker.FirstFault(), "") << "seed " << seed;
        EXPECT_EQ(checker.MatchesFinished(), soak.matchesPerSeed) << "seed " << seed;
        EXPECT_EQ(simulation.ContractsPlayed(), std::int64_t{32} * soak.matchesPerSeed);
    }
}

// A human named like a computer seat collects that seat's layout bonuses; the sums of
// the contracts must not change for it. Every kind of player takes a seat, the human's
// included, which then plays through presses on its player's cards.
INSTANTIATE_TEST_SUITE_P(
    Matches, SimSoak,
    ::testing::Values(SoakCase{"You", 1, 25, 10, ""}, SoakCase{"Ben", 1000, 10, 5, ""},
                      SoakCase{"Sandra", 2000, 4, 3, "random,strong,policy," + ExamplePlayer},
                      SoakCase{"Jack", 3000, 4, 3, ExamplePlayer + ",random,classic,strong"},
                      SoakCase{"Zoe", 4000, 3, 3, "strong,strong,strong,strong"},
                      SoakCase{"Max", 5000, 3, 3, "policy,random,random,random"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mavo::testing
