/*
 * Keeps one fixed table of computer player kinds, looked up by name or by position. Each entry's
 * function builds a new player from a PlayerSetup, using its seed, its table generator or neither.
 */
#include "engine/players/player_kinds.h"

#include "engine/players/casual_player.h"
#include "engine/players/classic_player.h"
#include "engine/players/expert_player.h"
#include "engine/players/policy_player.h"
#include "engine/players/strong_player.h"

#include <array>

namespace mavo::players {

namespace {

template <typename Player> std::unique_ptr<ComputerPlayer> MakeSeeded(const PlayerSetup& setup) {
    return std::make_unique<Player>(setup.seed);
}

// In this order mavo-sim names them in its help and errors.
// The window offers the four levels, weakest first, in this order too.
const std::array<PlayerKind, 6> Kinds{{
    {"random", "", &MakeSeeded<RandomPlayer>},
    {"classic", "Classic",
     [](const PlayerSetup& setup) -> std::unique_ptr<ComputerPlayer> {
         // The player keeps a reference to this source, so the source must outlive it.
         return std::make_unique<ClassicPlayer>(setup.tableRandom);
     }},
    {"casual", "Casual", &MakeSeeded<CasualPlayer>},
    {"strong", "Strong",
     [](const PlayerSetup&) -> std::unique_ptr<ComputerPlayer> {
         return std::make_unique<StrongPlayer>();
     }},
    {"expert", "Expert",
     [](const PlayerSetup&) -> std::unique_ptr<ComputerPlayer> {
         // The environment is read each time an Expert player is made, so a changed budget reaches
         // only later players.
         return std::make_unique<ExpertPlayer>(ExpertBudgetFromEnvironment());
     }},
    {"policy", "", &MakeSeeded<PolicyPlayer>},
}};

} // namespace

std::span<const PlayerKind> PlayerKinds() {
    return Kinds;
}

const PlayerKind* FindPlayerKind(std::string_view name) {
    for (const PlayerKind& kind : Kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

const PlayerKind& DefaultPlayerKind() {
    // Index 1 is the Classic entry, so reordering Kinds can change the default.
    return Kinds[1];
}

} // namespace mavo::players
