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

} // namespace mavo::history
