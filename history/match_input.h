#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mavo::history {

// One input that decided a match: what the player chose or played, or a change that
// alters play from then on.
struct MatchInput {
    enum class Kind {
        Contract,  // the player chose a contract: value is its index
        Card,      // the player played or laid a card: value is its number
        Name,      // the player's name changed: text (it reaches captions and bonuses)
        Opponents, // the computer seats' kind changed: text, the kind's name
    };

    Kind kind = Kind::Card;
    int value = -1;
    std::string text;

    bool operator==(const MatchInput&) const = default;
};

// The kind's name in the inputs table.
constexpr const char* InputKindName(MatchInput::Kind kind) {
    switch (kind) {
    case MatchInput::Kind::Contract:
        return "contract";
    case MatchInput::Kind::Card:
        return "card";
    case MatchInput::Kind::Name:
        return "name";
    case MatchInput::Kind::Opponents:
        break;
    }
    return "opponents";
}

constexpr std::optional<MatchInput::Kind> InputKindNamed(std::string_view name) {
    for (const MatchInput::Kind kind : {MatchInput::Kind::Contract, MatchInput::Kind::Card,
                                        MatchInput::Kind::Name, MatchInput::Kind::Opponents}) {
        if (name == InputKindName(kind))
            return kind;
    }
    return std::nullopt;
}

// One move of a seat, or a change made between the moves, as a match of version 3 keeps
// them: every seat's moves in play order.
struct MatchMove {
    enum class Kind {
        Contract, // the seat chose a contract: value is its index
        Card,     // the seat played or laid a card: value is its number
        Name,     // the player's name changed (seat 0): text
        Player,   // the seat's player changed: text, the kind's name
    };

    int seat = 0;
    Kind kind = Kind::Card;
    int value = -1;
    std::string text;

    // A move of the game itself, as against a change.
    bool IsPlay() const { return kind == Kind::Contract || kind == Kind::Card; }
    bool operator==(const MatchMove&) const = default;
};

// The kind's name in the moves table.
constexpr const char* MoveKindName(MatchMove::Kind kind) {
    switch (kind) {
    case MatchMove::Kind::Contract:
        return "contract";
    case MatchMove::Kind::Card:
        return "card";
    case MatchMove::Kind::Name:
        return "name";
    case MatchMove::Kind::Player:
        break;
    }
    return "player";
}

constexpr std::optional<MatchMove::Kind> MoveKindNamed(std::string_view name) {
    for (const MatchMove::Kind kind : {MatchMove::Kind::Contract, MatchMove::Kind::Card,
                                       MatchMove::Kind::Name, MatchMove::Kind::Player}) {
        if (name == MoveKindName(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace mavo::history
