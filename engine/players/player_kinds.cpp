#include "engine/players/player_kinds.h"

#include "engine/players/classic_player.h"
#include "engine/players/policy_player.h"
#include "engine/players/strong_player.h"

#include <array>

namespace mavo::players {

namespace {

template <typename Player> std::unique_ptr<ComputerPlayer> MakeSeeded(const PlayerSetup& setup) {
    return std::make_unique<Player>(setup.seed);
}

// In this order mavo-sim names them in its help and errors.
const std::array<PlayerKind, 4> Kinds{{
    {"random", "", &MakeSeeded<RandomPlayer>},
    {"classic", "",
     [](const PlayerSetup& setup) -> std::unique_ptr<ComputerPlayer> {
         return std::make_unique<ClassicPlayer>(setup.tableRandom);
     }},
    {"strong", "Strong Opponents",
     [](const PlayerSetup&) -> std::unique_ptr<ComputerPlayer> {
         return std::make_unique<StrongPlayer>();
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
    return Kinds[1];
}

} // namespace mavo::players
