// The turn order of the game: one move of a seat carried through everything that follows
// it, up to the next decision or the next thing worth showing.
#include "engine/match/match.h"

#include "engine/rules/contracts.h"
#include "engine/rules/layout_rules.h"
#include "engine/rules/trick_rules.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace mavo {

namespace {

// The range is tested before the slot is used as an index, so NoSlot (-1) and a press beyond the
// hand count as holding nothing, just like an emptied slot.
bool HoldsCard(const TCards& seat, int slot) {
    return slot >= 0 && slot < HandSize && seat.Cards[slot] != NoCard;
}

} // namespace

// The match keeps a pointer to the random source and draws from it in later deals, so the source
// must outlive the match.
Match::Match(RandomSource& random) : random_(&random) {
    // The table as a freshly opened window shows it: no contract, empty hands.
    Seats[HumanSeat].Name = DefaultHumanName;
    ResetHands();
    ClearTrick();
}

// --- Queries ---

bool Match::HasCard(int card, const TCards& seat) {
    // The search compares raw slot values, so asking for NoCard answers whether the seat has an
    // empty slot.
    return std::find(seat.Cards.begin(), seat.Cards.end(), card) != seat.Cards.end();
}

int Match::CardCount(const TCards& seat) {
    return std::popcount(rules::HeldSlots(seat.Cards));
}

bool Match::HasSuit(const TCards& seat, int suit) {
    return rules::SlotsOfSuit(seat.Cards, suit) != 0;
}

int Match::SeatsWithCards() const {
    return static_cast<int>(std::count_if(Seats.begin(), Seats.end(),
                                          [](const TCards& seat) { return CardCount(seat) > 0; }));
}

bool Match::CanLay(const TCards& seat, int slot) const {
    const int card = seat.Cards[slot];
    // The empty slot is ruled out first: -1 is no card number and must not be turned into a bit.
    return card != NoCard && rules::LayableCards(rules::Bit(card), rules::FlagSet(Laid)) != 0;
}

bool Match::CanLayAny(int seat) const {
    return rules::LayableCards(rules::HandSet(Seats[seat].Cards), rules::FlagSet(Laid)) != 0;
}

bool Match::HumanCannotLay() const {
    if (CurrentGame != MavoLayout)
        return false;
    const rules::CardSet hand = rules::HandSet(Seats[HumanSeat].Cards);
    return rules::LayableCards(hand, rules::FlagSet(Laid)) == 0;
}

std::string Match::GameName(int contract) {
    if (!rules::IsContract(contract))
        return {};
    return std::string(rules::Contracts[contract].name);
}

int Match::TrickWinner() const {
    // Nobody wins a trick in the layout contract; the chooser is the fixed answer there.
    if (InLayoutContract())
        return Chooser;
    // The trick is stored by play position, not by seat, so the winning position is counted on
    // from the leader: with Leader 2 and winning position 3 the winner is seat (2 + 3) % 4 = 1.
    return (Leader + rules::TrickWinnerPosition(Trick)) % SeatCount;
}

int Match::TrickValue() const {
    return rules::IsTrickContract(CurrentGame) ? rules::TrickPoints(CurrentGame, Trick) : 0;
}

bool Match::ContractOver() const {
    if (CurrentGame == MavoLayout)
        return SeatsWithCards() == 0;
    // With no contract chosen there is nothing left to play, so the answer is that it is over.
    if (!rules::IsTrickContract(CurrentGame))
        return true;
    // The four hands are merged into one set, since the rule asks which cards are still held, not
    // by whom; the human's hand is also passed separately.
    rules::CardSet held = 0;
    for (const TCards& seat : Seats)
        held |= rules::HandSet(seat.Cards);
    return rules::TrickContractOver(CurrentGame, held, rules::HandSet(Seats[HumanSeat].Cards));
}

unsigned Match::LegalSlots(int seat) const {
    const std::array<int, HandSize>& cards = Seats[seat].Cards;
    // The answer has one bit per hand slot, not per card. HumanMayPlay applies the same two rules
    // to a single card of the human, so a change to either has to be made in both.
    if (InLayoutContract())
        return rules::SlotsHolding(
            cards, rules::LayableCards(rules::HandSet(cards), rules::FlagSet(Laid)));
    // The seat that leads the trick may play anything; otherwise the led card decides.
    return rules::LegalTrickSlots(cards, Leader == seat ? NoCard : Trick[0]);
}

bool Match::HumanMayPlay(int card) const {
    if (InLayoutContract())
        return rules::LayableCards(rules::Bit(card), rules::FlagSet(Laid)) != 0;
    // The human leads a circuit it leads; otherwise the trick's first card leads.
    const int led = Leader == HumanSeat ? NoCard : Trick[0];
    return rules::Contains(rules::LegalTrickCards(rules::HandSet(Seats[HumanSeat].Cards), led),
                           card);
}

bool Match::IsLegalSlot(int slot) const {
    return HoldsCard(Seats[HumanSeat], slot) && HumanMayPlay(Seats[HumanSeat].Cards[slot]);
}

bool Match::IsIllegalSlot(int slot) const {
    // This is not the plain opposite of IsLegalSlot: for an empty slot or one outside the hand
    // both answer false, so only a held card that the rules refuse counts as illegal.
    return HoldsCard(Seats[HumanSeat], slot) && !HumanMayPlay(Seats[HumanSeat].Cards[slot]);
}

// --- Resets and the deal ---

void Match::ResetHands() {
    for (int seat = 0; seat < SeatCount; ++seat) {
        Seats[seat].Cards.fill(NoCard);
        // Only the computer seats get their fixed names back; the human's name survives every
        // reset. AwardFinishingBonuses finds the computer seats by these same names.
        if (seat != HumanSeat && Seats[seat].Name != ComputerNames[seat])
            Seats[seat].Name = ComputerNames[seat];
    }
}

// Replaces the deals given earlier and starts again at the first. Deal uses them up one by one and
// draws at random once they run out.
void Match::GiveDeals(std::vector<DealtHands> deals) {
    givenDeals_ = std::move(deals);
    nextGivenDeal_ = 0;
}

void Match::Deal(MatchEvents* events) {
    if (nextGivenDeal_ < givenDeals_.size()) {
        // A given deal draws nothing: the generator stays where it is.
        ResetHands();
        playedCount_ = 0;
        const DealtHands& hands = givenDeals_[nextGivenDeal_++];
        for (int seat = 0; seat < SeatCount; ++seat)
            Seats[seat].Cards = hands[seat];
        // Remembers each seat's score as the contract begins; EndContract subtracts it to get the
        // points of that contract alone. Scores must therefore be final, or reset, before a deal.
        for (int seat = 0; seat < SeatCount; ++seat)
            contractStart_[seat] = Seats[seat].Score;
        Emit(events, {.kind = MatchEvent::Kind::Dealt});
        return;
    }
    random_->Reseed();
    ResetHands();
    // Seat by seat and slot by slot, draw a card and draw again while it is already
    // dealt; the last seat gets what is left the same way. The draws go into one row of
    // 32 places, a draw of a dealt card being overwritten by the next, so the loop does
    // not branch on the cards (which no branch predictor can guess).
    playedCount_ = 0;
    std::array<int, DeckSize> drawn{};
    std::uint32_t dealt = 0; // bit n: card n is dealt
    for (int filled = 0; filled < DeckSize;) {
        const int card = random_->Uniform(DeckSize);
        const std::uint32_t bit = std::uint32_t{1} << card;
        // The draw is written before it is known to be new, and filled moves on only if it was.
        // Draws of 5, 5, 9 put 5 in place 0, the second 5 in place 1 without advancing, and then 9
        // over it in place 1.
        drawn[static_cast<std::size_t>(filled)] = card;
        filled += (dealt & bit) == 0 ? 1 : 0;
        dealt |= bit;
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Each seat takes eight consecutive places of the row: slot 3 of seat 2 gets place 2 * 8 +
        // 3 = 19.
        for (int slot = 0; slot < HandSize; ++slot)
            Seats[seat].Cards[slot] = drawn[static_cast<std::size_t>(seat * HandSize + slot)];
    }
    for (int seat = 0; seat < SeatCount; ++seat)
        contractStart_[seat] = Seats[seat].Score;
    Emit(events, {.kind = MatchEvent::Kind::Dealt});
}

void Match::ClearTrick() {
    Trick.fill(NoCard);
    // The laid cards are cleared only while the layout contract is current, so what this call
    // resets depends on CurrentGame at that moment.
    if (CurrentGame == MavoLayout)
        Laid.fill(false);
}

void Match::ResetMatch() {
    for (auto& row : PlayedGames)
        row.fill(false);
    for (auto& seat : Seats)
        seat.Score = 0;
}

int Match::PickUnplayedGame(std::array<bool, ContractCount>& row) {
    const int contract = DrawUnplayedGame(*random_, row);
    // A full row gives NoContract (-1), which must not be used as an index. DrawUnplayedGame
    // leaves the row as it is; the marking is done here.
    if (contract != NoContract)
        row[contract] = true;
    return contract;
}

int Match::DrawUnplayedGame(RandomSource& random, const std::array<bool, ContractCount>& row) {
    // A full row has nothing to offer; drawing would never end.
    if (std::all_of(row.begin(), row.end(), [](bool chosen) { return chosen; }))
        return NoContract;
    int contract;
    do {
        // Contracts already chosen are drawn again. With only 0 and 3 open, draws of 5 and 3 end
        // with 3.
        contract = random.Uniform(ContractCount);
    } while (row[contract]);
    return contract;
}

void Match::RecordPlayed(int seat, int card) {
    // Appends in order of play. Deal sets the count back to zero, so the record covers the current
    // deal only.
    played_[static_cast<std::size_t>(playedCount_++)] = {seat, card};
}

// --- Decisions ---

void Match::NewMatch(MatchEvents* events) {
    ChoosePending = true;
    Chooser = 0;
    Leader = 0;
    GamesPlayed = 0;
    CurrentGame = NoContract;
    SkipNext = false;
    ResetHands();
    // The scores must be zeroed before the deal below, which takes them as the starting point for
    // the first contract's points.
    ResetMatch();
    // CurrentGame is already NoContract here, so this empties the trick but leaves Laid alone,
    // which is why Laid is reset separately.
    ClearTrick();
    // Nothing of an unfinished layout contract may reach the new match.
    Laid.fill(false);
    FinishOrder.clear();
    Deal(events);
    // Until the chooser has spoken the table shows the new hand as in the layout game.
    CurrentGame = MavoLayout;
    step_ = Step::OpeningContract;
    stopped_ = false;
    Emit(events, {.kind = MatchEvent::Kind::MatchStarted});
}

Decision Match::NextDecision() const {
    // A stop comes before whatever step is pending: until Advance clears it, the only answer is
    // Continue and LegalActions offers nothing.
    if (stopped_)
        return {Decision::Kind::Continue, -1};
    switch (step_) {
    case Step::OpeningContract:
    case Step::NextContract:
        return {Decision::Kind::Contract, Chooser};
    case Step::HumanCard:
        return {Decision::Kind::Card, HumanSeat};
    case Step::ComputerCard:
        // The cursor counts seats from the leader: with Leader 3 and cursor 2 the card is wanted
        // from seat (3 + 2) % 4 = 1.
        return {Decision::Kind::Card, (Leader + cursor_) % SeatCount};
    default:
        return {};
    }
}

unsigned Match::LegalActions() const {
    const Decision decision = NextDecision();
    switch (decision.kind) {
    case Decision::Kind::Contract: {
        // Bit n stands for contract n, and is set while the deciding seat has not chosen it: with
        // only 0 and 2 open the result is 5. For a card decision the bits stand for hand slots
        // instead.
        unsigned bits = 0;
        for (int contract = 0; contract < ContractCount; ++contract)
            bits |= static_cast<unsigned>(!PlayedGames[decision.seat][contract]) << contract;
        return bits;
    }
    case Decision::Kind::Card:
        return LegalSlots(decision.seat);
    default:
        return 0;
    }
}

bool Match::ApplyAction(int action, MatchEvents* events) {
    if (!IsLegalAction(action))
        return false;
    ApplyLegalAction(action, events);
    return true;
}

// Does no checking of its own, so the action must be one that LegalActions offers now. The step
// decides whether the number is read as a contract or as a hand slot.
void Match::ApplyLegalAction(int action, MatchEvents* events) {
    switch (step_) {
    case Step::OpeningContract:
    case Step::NextContract:
        ChooseContract(action, events);
        Run(events);
        break;
    case Step::HumanCard:
    case Step::ComputerCard:
        PlayMove(action, events);
        break;
    default:
        break;
    }
}

void Match::Advance(MatchEvents* events) {
    if (!stopped_)
        return;
    // The stop is lifted before the run goes on, since the run may set it again at the next thing
    // to show.
    stopped_ = false;
    Run(events);
}

void Match::PassHumanTurn(MatchEvents* events) {
    if (step_ != Step::HumanCard || stopped_)
        return;
    SkipHumanCard(events);
}

void Match::AwaitHumanCard() {
    // Once the match is over no card may be asked for, so the step becomes Over instead.
    step_ = MatchOver() ? Step::Over : Step::HumanCard;
    stopped_ = false;
}

void Match::ChooseContract(int contract, MatchEvents* events) {
    // Read before step_ changes below, because both the event and the branch after it depend on
    // it.
    const bool opening = step_ == Step::OpeningContract;
    CurrentGame = contract;
    PlayedGames[Chooser][contract] = true;
    ChoosePending = false;
    Emit(events, {.kind = MatchEvent::Kind::ContractChosen,
                  .seat = static_cast<std::int8_t>(Chooser),
                  .contract = static_cast<std::int8_t>(contract),
                  .flag = opening});
    // Only the opening contract goes straight to the human's card, because NewMatch makes seat 0
    // both chooser and leader. Later ones may be led by another seat and pass through LeadIn
    // first.
    if (!opening) {
        step_ = Step::LeadIn;
        return;
    }
    step_ = Step::HumanCard;
    if (contract == MavoLayout) {
        // The human who can lay nothing as the contract opens passes at once: the choice
        // then counts as the human's done turn.
        SkipNext = false;
        if (HumanCannotLay()) {
            Note(events, MatchEvent::Kind::Passed, HumanSeat, true);
            StopThenGoTo(Step::Circuit);
        }
    }
}

PlayResult Match::ComputerPlaySlot(int seat, int slot, int position, MatchEvents* events) {
    if (!InLayoutContract()) {
        TakeTrickCard(seat, slot, position, events);
        return PlayResult::TrickCard;
    }
    const PlayResult result = LayCard(seat, slot, events);
    // An emptied hand turns any answer of LayCard into Finished, so a last card brings no further
    // turn through the result. A SkipNext set by LayCard still stands.
    if (CardCount(Seats[seat]) == 0) {
        FinishHand(seat, events);
        return PlayResult::Finished;
    }
    return result;
}

PlayResult Match::HumanPlay(int slot, int position, MatchEvents* events) {
    if (!InLayoutContract()) {
        TakeTrickCard(HumanSeat, slot, position, events);
        return PlayResult::TrickCard;
    }
    const TCards& human = Seats[HumanSeat];
    // A hand that was empty before the turn returns here; otherwise the test below would enter the
    // human in FinishOrder a second time.
    if (CardCount(human) == 0)
        return PlayResult::NoCards;
    // In the layout contract a slot that is outside the hand or cannot be laid plays nothing and
    // counts as a pass.
    PlayResult result = PlayResult::LaidOrPassed;
    if (slot >= 0 && slot < HandSize && CanLay(human, slot))
        result = LayCard(HumanSeat, slot, events);
    if (CardCount(human) == 0) {
        FinishHand(HumanSeat, events);
        result = PlayResult::Finished;
    }
    return result;
}

void Match::TakeTrickCard(int seat, int slot, int position, MatchEvents* events) {
    // The card is read before its slot is emptied, as the trick, the record and the event all need
    // it.
    const int card = Seats[seat].Cards[slot];
    Trick[position] = card;
    Seats[seat].Cards[slot] = NoCard;
    RecordPlayed(seat, card);
    Emit(events, {.kind = MatchEvent::Kind::CardPlayed,
                  .seat = static_cast<std::int8_t>(seat),
                  .card = static_cast<std::int8_t>(card)});
}

PlayResult Match::LayCard(int seat, int slot, MatchEvents* events) {
    TCards& hand = Seats[seat];
    const int card = hand.Cards[slot];
    // Counted with the card still in hand.
    const rules::LayOutcome outcome =
        rules::AfterLay(card, CardCount(hand), [this] { return SeatsWithCards(); });
    if (outcome.skipsNext)
        SkipNext = true;
    PlayResult result = PlayResult::LaidOrPassed;
    // The answer goes by the card's rank alone, while SkipNext follows the rules' outcome, so
    // SevenLaid does not by itself mean that a seat is skipped.
    if (RankOf(card) == Seven)
        result = PlayResult::SevenLaid;
    if (outcome.extraTurn)
        result = PlayResult::AceLaid;
    Laid[card] = true;
    hand.Cards[slot] = NoCard;
    RecordPlayed(seat, card);
    Emit(events, {.kind = MatchEvent::Kind::CardPlayed,
                  .seat = static_cast<std::int8_t>(seat),
                  .card = static_cast<std::int8_t>(card)});
    return result;
}

void Match::FinishHand(int seat, MatchEvents* events) {
    // Seats are entered by name in the order their hands empty; AwardFinishingBonuses turns the
    // names back into seats.
    FinishOrder.push_back(Seats[seat].Name);
    Note(events, MatchEvent::Kind::Finished, seat, true);
}

void Match::EndContract(MatchEvents* events) {
    ++GamesPlayed;
    // The bonuses are paid before the scores are read, so totals and points include them. A seat
    // that began at 100 and now stands at -50 reports -150 points.
    if (CurrentGame == MavoLayout)
        AwardFinishingBonuses();
    MatchEvent ended{.kind = MatchEvent::Kind::ContractEnded,
                     .contract = static_cast<std::int8_t>(CurrentGame)};
    for (int seat = 0; seat < SeatCount; ++seat) {
        ended.totals[seat] = Seats[seat].Score;
        ended.points[seat] = Seats[seat].Score - contractStart_[seat];
    }
    Emit(events, ended);
}

void Match::DealNextContract(MatchEvents* events) {
    ResetHands();
    Deal(events);
    // The choice passes round the table, from seat 3 back to seat 0, and the new chooser also
    // leads. The deal comes first, so its event goes out while Chooser still names the previous
    // seat.
    Chooser = (Chooser + 1) % SeatCount;
    Leader = Chooser;
}

void Match::EndMatch(MatchEvents* events) {
    Emit(events, {.kind = MatchEvent::Kind::MatchEnded});
}

void Match::ScoreTrick(int winner, MatchEvents* events) {
    // The value is worked out from the cards still in the trick, so scoring must come before
    // ClearTrick. Penalty contracts give a negative value, which lowers the winner's score.
    const int value = TrickValue();
    Seats[winner].Score += value;
    Emit(events, {.kind = MatchEvent::Kind::TrickWon,
                  .seat = static_cast<std::int8_t>(winner),
                  .value = value});
}

void Match::AwardFinishingBonuses() {
    // The loop ends at the shorter of the two lists: later finishers get no bonus, and places
    // nobody reached pay nothing.
    for (std::size_t k = 0; k < rules::FinishingBonuses.size() && k < FinishOrder.size(); ++k) {
        // The human's current name is compared first, then the computer seats'.
        const std::string& name = FinishOrder[k];
        for (int seat = 0; seat < SeatCount; ++seat) {
            const std::string& seatName =
                seat == HumanSeat ? Seats[HumanSeat].Name : ComputerNames[seat];
            if (name == seatName) {
                Seats[seat].Score += rules::FinishingBonus(static_cast<int>(k));
                break;
            }
        }
    }
    FinishOrder.clear();
    // CurrentGame is still the layout contract at this point, so this also clears the laid cards
    // for the next one.
    ClearTrick();
    SkipNext = false;
}

} // namespace mavo
