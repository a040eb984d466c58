#pragma once

#include "engine/cards.h"
#include "engine/played_card.h"
#include "engine/players/classic_player.h"
#include "engine/players/computer_player.h"
#include "engine/random_source.h"
#include "engine/seat_view.h"
#include "engine/table_host.h"
#include "engine/trick_pauses.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavo {

// What one turn of play led to. A trick contract always answers TrickCard; the layout
// contract answers one of the others, and only AceLaid (another turn) changes what the
// turn driver does next.
enum class PlayResult : int {
    NoCards = -1,     // nothing to play; for a computer seat also: skipped
    TrickCard = 0,    // a card put into the trick
    LaidOrPassed = 1, // an ordinary card laid, or a pass
    AceLaid = 3,      // an ace laid with cards left: another turn
    SevenLaid = 4,    // the next seat holding cards may lose its turn
    Finished = 5,     // the seat laid its last card
};

// The card table: the four seats, the contract under way and the flags of the turn
// driver, with the rules of every contract. It takes the human's moves as hand slots and
// never draws or blocks by itself: all of that goes through the host, whose answers (the
// contracts chosen) and the random source decide everything else, so a seed, the
// contracts chosen and the slots played replay a match.
//
// A host drives a whole match with NewMatch, then PlaySlot until MatchOver; it reads the
// table through a const reference and writes nothing into it.
class MavoTable {
public:
    MavoTable(TableHost& host, RandomSource& random);
    virtual ~MavoTable() = default;
    MavoTable(const MavoTable&) = delete;
    MavoTable& operator=(const MavoTable&) = delete;

    // --- Table state (read by the drawing and the dialogs, written by the rules) ---
    std::array<TCards, SeatCount> Seats;
    std::array<std::array<bool, ContractCount>, SeatCount> PlayedGames{}; // [chooser][contract]
    std::array<int, SeatCount> Trick{NoCard, NoCard, NoCard, NoCard};     // by play position
    std::array<bool, DeckSize> Laid{};                                    // layout contract
    int Leader = 0;
    int Chooser = 0;
    int CurrentGame = NoContract;
    int GamesPlayed = 0;
    bool ChoosePending = false;
    bool SkipNext = false;
    std::string GameCaption;
    std::string HandCaption;
    bool AcceptClicks = false;
    std::vector<std::string> FinishOrder;
    // The pause after each completed trick; only its length is the player's to choose.
    int TrickPauseMs = mavo::DefaultTrickPauseMs;

    // --- Queries ---
    static bool HasCard(int card, const TCards& seat);
    static int CardCount(const TCards& seat);
    int SeatsWithCards() const;
    bool CanLay(const TCards& seat, int slot) const;
    bool HumanCannotLay() const;
    static std::string GameName(int contract);
    bool MatchOver() const;
    // The layout contract's branches of the play apply: the layout contract itself, and
    // the table before the first contract, when the hand is shown as in the layout game.
    bool InLayoutContract() const { return CurrentGame < MavoLayout + 1; }

    // --- Resets and the deal ---
    void ResetHands();
    void Deal();
    void ClearTrick();
    void ResetMatch();
    // The table state a New command starts a match from (flags, hands, scores, a deal).
    void StartMatch();
    // The New command as a whole: match start, table cleared, the first chooser.
    void NewMatch();
    // Draws a random contract among the row's unchosen ones, marks it in the row and
    // returns it; NoContract for a full row.
    int PickUnplayedGame(std::array<bool, ContractCount>& row);
    // The same draw without the mark: a random contract among the row's unchosen ones,
    // drawing again until one comes up; NoContract for a full row.
    static int DrawUnplayedGame(RandomSource& random, const std::array<bool, ContractCount>& row);

    // --- Who decides for each seat (the Classic player unless told otherwise) ---
    // nullptr gives the seat back to the Classic player. The table does not own players.
    void SetComputerPlayer(int seat, ComputerPlayer* player);
    ComputerPlayer& PlayerOf(int seat) { return *players_[seat]; }
    // The contract the Chooser's player picks, one it has not chosen yet; NoContract when
    // the Chooser has chosen every contract already. Nothing is marked: the table records
    // the contract once its host's chooser returns it.
    int PickComputerContract();
    // Every card played or laid in the contract under way, in order.
    std::span<const PlayedCard> PlayedThisContract() const {
        return {played_.data(), static_cast<std::size_t>(playedCount_)};
    }

    // --- The human's moves ---
    // Whether the human may play the card in this hand slot now.
    bool IsLegalSlot(int slot) const;
    // Whether the slot holds a card that the rules refuse now (a move answered with
    // "Illegal move !!!"). A slot without a card, or NoSlot, is neither legal nor illegal.
    bool IsIllegalSlot(int slot) const;

    // --- Trick contracts (and the shared entry points of the layout contract) ---
    PlayResult HumanPlay(int slot, int position);
    PlayResult ComputerPlay(TCards& seat, int position);
    int TrickWinner() const;
    int TrickValue() const;
    bool ContractOver() const;

    // --- The turn driver: one move of the human carried through everything after it ---
    // The human plays the card in hand slot `slot` (the window's press on it). A card the
    // rules refuse is announced as an illegal move and nothing else happens; an empty slot
    // or NoSlot plays nothing. Either way the table takes the next move afterwards.
    void PlaySlot(int slot) { HandleMove(slot, false); }
    // A continuation call: the human's turn has gone by without a card (the human passed
    // or was skipped), and the driver carries on with the seats after the human.
    void PassTurn() { HandleMove(NoSlot, true); }
    // The driver itself. humanDone tells it that the human's part of this circuit is over
    // already, so it must not wait for a card: true in a continuation call, and set by the
    // driver itself when the human cannot lay a card as a contract opens. With humanDone
    // false, `slot` is the human's move as PlaySlot takes it.
    void HandleMove(int slot, bool humanDone);

    // How long a completed trick stays on show unless the player chooses a shorter pause.
    static constexpr int DefaultTrickPauseMs = mavo::DefaultTrickPauseMs;

private:
    // Tells the host that what the table shows has changed, so its next repaint draws it.
    void RequestPaint();
    bool IsLegalCard(int slot) const;
    // Asks the host for the Chooser's contract and records it as the one under way.
    void AskForContract();
    int SeatOf(const TCards& seat) const;
    void Announce(MessageKind kind, const std::string& text);
    // An information box about a seat: its name followed by the ending.
    void AnnounceSeat(const std::string& name, std::string_view ending);
    // A computer seat's turn: it plays again for as long as it earns an extra turn.
    void ComputerTurn(int seat, int position);
    void SettleTrick();
    // Ends the contract; returns false when the match has ended with it.
    bool FinishContract();
    void BeginNextContract();

    // Layout contract.
    PlayResult HumanLay(int slot);
    PlayResult ComputerLay(TCards& seat);
    PlayResult LayCard(TCards& seat, int slot);
    void FinishHand(TCards& seat);
    void OpeningPass(bool& humanDone);
    bool ExtraTurn();
    void TurnCheck();
    void AwardFinishingBonuses();
    void TakeTrickCard(TCards& seat, int slot, int position);

    // The slot the seat's player picks, checked against the rules; -1 when the seat has
    // nothing it may play.
    int AskForCard(int seat, SeatView::Ask ask);
    void RecordPlayed(int seat, int card);

    TableHost& host_;
    RandomSource& random_;
    ClassicPlayer classic_;
    std::array<ComputerPlayer*, SeatCount> players_;
    std::array<PlayedCard, DeckSize> played_{};
    std::string message_; // reused for every announcement about a seat
    int playedCount_ = 0;
};

} // namespace mavo
