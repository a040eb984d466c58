#include "engine/mavo_table.h"
#include "engine/rules/contracts.h"

#include <algorithm>
#include <stdexcept>

namespace mavo {

MavoTable::MavoTable(TableHost& host, RandomSource& random)
    : host_(host), random_(random),
      classic_(random), players_{&classic_, &classic_, &classic_, &classic_} {
    // The table as a freshly opened window shows it: no contract, empty hands.
    Seats[HumanSeat].Name = DefaultHumanName;
    HandCaption.clear();
    CurrentGame = NoContract;
    ResetHands();
    ClearTrick();
    AcceptClicks = true;
    FinishOrder.clear();
}

bool MavoTable::HasCard(int card, const TCards& seat) {
    return std::find(seat.Cards.begin(), seat.Cards.end(), card) != seat.Cards.end();
}

int MavoTable::CardCount(const TCards& seat) {
    return static_cast<int>(
        std::count_if(seat.Cards.begin(), seat.Cards.end(), [](int card) { return card >= 0; }));
}

int MavoTable::SeatsWithCards() const {
    return static_cast<int>(std::count_if(Seats.begin(), Seats.end(),
                                          [](const TCards& seat) { return CardCount(seat) > 0; }));
}

std::string MavoTable::GameName(int contract) {
    if (!rules::IsContract(contract))
        return {};
    return std::string(rules::Contracts[contract].name);
}

bool MavoTable::MatchOver() const {
    return GamesPlayed == ContractsPerMatch;
}

void MavoTable::ResetHands() {
    for (int seat = 0; seat < SeatCount; ++seat) {
        Seats[seat].Cards.fill(NoCard);
        if (seat != HumanSeat && Seats[seat].Name != ComputerNames[seat])
            Seats[seat].Name = ComputerNames[seat];
    }
}

void MavoTable::Deal() {
    random_.Reseed();
    ResetHands();
    // Seat by seat and slot by slot, draw a card and draw again while it is already
    // dealt; the last seat gets what is left the same way. The draws go into one row of
    // 32 places, a draw of a dealt card being overwritten by the next, so the loop does
    // not branch on the cards (which no branch predictor can guess).
    playedCount_ = 0;
    std::array<int, DeckSize> drawn{};
    std::uint32_t dealt = 0; // bit n: card n is dealt
    for (int filled = 0; filled < DeckSize;) {
        const int card = random_.Uniform(DeckSize);
        const std::uint32_t bit = std::uint32_t{1} << card;
        drawn[static_cast<std::size_t>(filled)] = card;
        filled += (dealt & bit) == 0 ? 1 : 0;
        dealt |= bit;
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int slot = 0; slot < HandSize; ++slot)
            Seats[seat].Cards[slot] = drawn[static_cast<std::size_t>(seat * HandSize + slot)];
    }
    host_.Dealt();
}

void MavoTable::ClearTrick() {
    Trick.fill(NoCard);
    if (CurrentGame == MavoLayout)
        Laid.fill(false);
}

void MavoTable::ResetMatch() {
    for (auto& row : PlayedGames)
        row.fill(false);
    for (auto& seat : Seats)
        seat.Score = 0;
}

void MavoTable::StartMatch() {
    ChoosePending = true;
    Chooser = 0;
    Leader = 0;
    GamesPlayed = 0;
    CurrentGame = NoContract;
    SkipNext = false;
    ResetHands();
    ResetMatch();
    ClearTrick();
    // Nothing of an unfinished layout contract may reach the new match.
    Laid.fill(false);
    FinishOrder.clear();
    Deal();
    // Until the chooser has spoken the table shows the new hand as in the layout game.
    CurrentGame = MavoLayout;
}

void MavoTable::NewMatch() {
    StartMatch();
    host_.ClearWholeTable();
    RequestPaint();
    // The first chooser opens as if the human had pressed beside the hand.
    PlaySlot(NoSlot);
}

int MavoTable::PickUnplayedGame(std::array<bool, ContractCount>& row) {
    const int contract = DrawUnplayedGame(random_, row);
    if (contract != NoContract)
        row[contract] = true;
    return contract;
}

int MavoTable::DrawUnplayedGame(RandomSource& random, const std::array<bool, ContractCount>& row) {
    // A full row has nothing to offer; drawing would never end.
    if (std::all_of(row.begin(), row.end(), [](bool chosen) { return chosen; }))
        return NoContract;
    int contract;
    do {
        contract = random.Uniform(ContractCount);
    } while (row[contract]);
    return contract;
}

void MavoTable::SetComputerPlayer(int seat, ComputerPlayer* player) {
    players_[seat] = player != nullptr ? player : &classic_;
}

int MavoTable::PickComputerContract() {
    const auto& row = PlayedGames[Chooser];
    if (std::all_of(row.begin(), row.end(), [](bool chosen) { return chosen; }))
        return NoContract; // nothing left to choose
    const SeatView view(*this, Chooser, SeatView::Ask::Contract);
    const int contract = players_[Chooser]->Contract(view);
    if (contract < 0 || contract >= ContractCount || PlayedGames[Chooser][contract])
        throw std::logic_error("seat " + std::to_string(Chooser) + " picked contract " +
                               std::to_string(contract) + ", which it cannot choose");
    return contract;
}

int MavoTable::AskForCard(int seat, SeatView::Ask ask) {
    const SeatView view(*this, seat, ask);
    if (!view.HasChoice())
        return -1;
    const int slot = ask == SeatView::Ask::TrickCard ? players_[seat]->TrickCard(view)
                                                     : players_[seat]->LayoutCard(view);
    if (!view.IsLegal(slot))
        throw std::logic_error("seat " + std::to_string(seat) + " picked slot " +
                               std::to_string(slot) + ", which it may not play");
    return slot;
}

void MavoTable::RecordPlayed(int seat, int card) {
    played_[static_cast<std::size_t>(playedCount_++)] = {seat, card};
}

void MavoTable::RequestPaint() {
    host_.RepaintRequested();
}

int MavoTable::SeatOf(const TCards& seat) const {
    return static_cast<int>(&seat - Seats.data());
}

void MavoTable::Announce(MessageKind kind, const std::string& text) {
    host_.Beep();
    host_.ShowMessage(kind, text);
}

void MavoTable::AnnounceSeat(const std::string& name, std::string_view ending) {
    message_.assign(name).append(ending);
    Announce(MessageKind::Information, message_);
}

} // namespace mavo
