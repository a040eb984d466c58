// The registry of computer players: one entry per kind, each of which plays whole matches
// within the rules (the table refuses any other move).
#include "../scripted_host.h"
#include "engine/players/player_kinds.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace mavo::testing {
namespace {

TEST(PlayerKinds, NamesAreUniqueAndClassicIsTheDefault) {
    std::set<std::string_view> names;
    for (const players::PlayerKind& kind : players::PlayerKinds()) {
        EXPECT_TRUE(names.insert(kind.name).second) << kind.name;
        EXPECT_EQ(players::FindPlayerKind(kind.name), &kind);
    }
    EXPECT_EQ(players::DefaultPlayerKind().name, "classic");
    // The window offers the four levels, weakest first; the simulator's yardsticks stay its own.
    std::vector<std::string_view> offered;
    for (const players::PlayerKind& kind : players::PlayerKinds()) {
        if (!kind.windowLabel.empty())
            offered.push_back(kind.name);
    }
    EXPECT_EQ(offered, (std::vector<std::string_view>{"classic", "casual", "strong", "expert"}));
    EXPECT_EQ(players::FindPlayerKind("Strong"), nullptr);
    EXPECT_EQ(players::FindPlayerKind(""), nullptr);
    EXPECT_EQ(players::FindPlayerKind("external"), nullptr);
}

TEST(PlayerKinds, EveryKindPlaysAWholeMatchAtTheComputerSeats) {
    // The Expert level on a small part of its playouts: what counts here is legal play.
    ::setenv("MAVO_EXPERT_BUDGET", "2", 1);
    for (const players::PlayerKind& kind : players::PlayerKinds()) {
        TableFixture f;
        const std::unique_ptr<ComputerPlayer> player = kind.make({f.random, 5});
        ASSERT_NE(player, nullptr) << kind.name;
        for (int seat = 1; seat < SeatCount; ++seat)
            f.table.SetComputerPlayer(seat, player.get());
        // The computer seats' contracts are their players' picks.
        f.host.beforeChoose = [&] {
            if (f.table.Chooser != HumanSeat)
                f.host.choices.push_front(f.table.PickComputerContract());
        };
        f.table.NewMatch();
        for (int presses = 0; !f.table.MatchOver(); ++presses) {
            ASSERT_LT(presses, 1000) << kind.name;
            f.PressSlot(f.FirstLegalSlot());
        }
        EXPECT_EQ(f.host.events.back(), "records") << kind.name;
    }
}

} // namespace
} // namespace mavo::testing
