#pragma once

#include "engine/cards.h"
#include "engine/played_card.h"

#include <array>
#include <cstdint>
#include <span>

namespace mavo {

class Match;

// One seat's window on the table: what that seat can see and nothing more. Players are
// handed this, never the table, so no player can look into another seat's hand.
class SeatView {
public:
    enum class Ask { TrickCard, LayoutCard, Contract };

    SeatView(const Match& table, int seat, Ask ask);

    int Seat() const { return seat_; }
    Ask Question() const { return ask_; }
    // The contract under way; NoContract while one is being chosen.
    int Contract() const;
    int Chooser() const;
    int Leader() const;
    const std::array<int, HandSize>& Hand() const;
    const std::array<int, SeatCount>& Trick() const;
    // Every card played or laid in this contract so far, in order.
    std::span<const PlayedCard> Played() const;
    const std::array<bool, DeckSize>& Laid() const;
    std::int32_t Score(int seat) const;
    // Whether the seat has chosen the contract in this match.
    bool Chosen(int seat, int contract) const;
    int GamesPlayed() const;

    // The slots (for a card) or contracts (for a contract) the seat may pick now, in
    // order; count is how many of the array's entries are used.
    struct Choices {
        std::array<int, HandSize> values{};
        int count = 0;
    };
    Choices Legal() const;
    // The first of them, and whether a slot or contract is one of them: the cheap
    // questions of the Classic player and of the table's check of every answer.
    int FirstLegal() const;
    bool IsLegal(int choice) const {
        return choice >= 0 && choice < 32 && ((legal_ >> choice) & 1u);
    }
    bool HasChoice() const { return legal_ != 0; }

private:
    // The legal slots or contracts as bits, bit i for slot or contract i.
    unsigned LegalBits() const;

    const Match& table_;
    int seat_;
    Ask ask_;
    unsigned legal_;
};

} // namespace mavo
