#pragma once

#include "engine/cards.h"
#include "engine/played_card.h"
#include "engine/seat_view.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mavo::players {

// Everything one seat can see at the table when it is asked for a decision, and
// nothing else: its own hand, the cards played or laid in this contract and by whom,
// the trick, the layout, the scores and who has chosen which contracts.
struct SeatKnowledge {
    int seat = 0;
    int contract = NoContract; // NoContract while choosing one
    int chooser = 0;
    int leader = 0;
    std::array<int, HandSize> hand{NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard};
    std::array<int, SeatCount> trick{NoCard, NoCard, NoCard, NoCard}; // by play position
    std::vector<PlayedCard> played;                                   // in order
    std::array<bool, DeckSize> laid{};
    std::array<std::int32_t, SeatCount> scores{};
    std::array<std::array<bool, ContractCount>, SeatCount> chosen{};
    int gamesPlayed = 0;
};

// What the view shows, copied out for a search to read at leisure.
SeatKnowledge KnowledgeOf(const SeatView& view);

// The slots the seat may play into the trick, in slot order.
std::vector<int> LegalTrickSlots(const SeatKnowledge& knowledge);
// The slots whose card the seat may lay, in slot order (none: the seat passes).
std::vector<int> LegalLaySlots(const SeatKnowledge& knowledge);
// The contracts the seat has not chosen yet in this match.
std::vector<int> OpenContracts(const SeatKnowledge& knowledge);

} // namespace mavo::players
