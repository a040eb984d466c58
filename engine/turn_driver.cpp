// The turn driver: one move of the human carried through the human's card, the
// computer seats after the human, the settling of the circuit, the end of the contract
// or the match, and the computer seats before the human's next turn.
#include "engine/mavo_table.h"

#include <stdexcept>
#include <string_view>

namespace mavo {

void MavoTable::HandleMove(int slot, bool humanDone) {
    // Between the end of a match and the next New the table stays as it is: every seat
    // has chosen all its contracts, so there is nothing left to start.
    if (MatchOver())
        return;

    AcceptClicks = false;

    if (ChoosePending) {
        host_.Beep();
        AskForContract();
        if (CurrentGame == MavoLayout)
            OpeningPass(humanDone);
        GameCaption.assign("Current Game: ").append(GameName(CurrentGame));
        HandCaption.clear();
        ChoosePending = false;
        RequestPaint();
    }

    if (!humanDone && !IsLegalSlot(slot)) {
        static const std::string illegalMove = "Illegal move !!!";
        if (IsIllegalSlot(slot))
            Announce(MessageKind::Error, illegalMove);
        AcceptClicks = true;
        return;
    }

    // The human's turn, then the seats after the human in this circuit.
    const int humanPosition = (SeatCount - Leader) % SeatCount;
    if (!humanDone) {
        const PlayResult result = HumanPlay(slot, humanPosition);
        if (result == PlayResult::AceLaid && CardCount(Seats[HumanSeat]) > 0 && ExtraTurn())
            return;
    }
    for (int position = humanPosition + 1; position < SeatCount; ++position)
        ComputerTurn((Leader + position) % SeatCount, position);

    Leader = TrickWinner();
    if (!InLayoutContract())
        SettleTrick();

    if (ContractOver()) {
        if (!FinishContract()) {
            AcceptClicks = true;
            return;
        }
        BeginNextContract();
    }

    // The lead-in of the next circuit: the seats from the leader up to seat 3.
    if (Leader != HumanSeat) {
        for (int seat = Leader; seat < SeatCount; ++seat)
            ComputerTurn(seat, seat - Leader);
    }

    RequestPaint();
    TurnCheck();
    AcceptClicks = true;
}

void MavoTable::ComputerTurn(int seat, int position) {
    host_.ComputerTurnBegins(seat);
    while (ComputerPlay(Seats[seat], position) == PlayResult::AceLaid) {
    }
}

void MavoTable::SettleTrick() {
    const std::string& winnerName = Seats[Leader].Name;
    // The caption keeps its prefix from trick to trick; only the name changes.
    static constexpr std::string_view handPrefix = "Hand: ";
    if (!HandCaption.starts_with(handPrefix))
        HandCaption.assign(handPrefix);
    HandCaption.resize(handPrefix.size());
    HandCaption.append(winnerName);
    const int value = TrickValue();
    Seats[Leader].Score += value;
    host_.TrickSettled(Leader, value);
    RequestPaint();
    host_.RepaintNow();
    host_.Pause(TrickPauseMs);
    ClearTrick();
}

bool MavoTable::FinishContract() {
    ++GamesPlayed;
    if (CurrentGame == MavoLayout)
        AwardFinishingBonuses();
    RequestPaint();
    host_.ShowScores();
    if (!MatchOver())
        return true;
    RequestPaint();
    static const std::string gameOver = "Game Over !!!";
    Announce(MessageKind::Confirmation, gameOver);
    host_.RecordMatchResult();
    return false;
}

void MavoTable::BeginNextContract() {
    ResetHands();
    Deal();
    Chooser = (Chooser + 1) % SeatCount;
    Leader = Chooser;
    if (CurrentGame == MavoLayout)
        host_.ClearWholeTable();
    host_.Beep();
    AskForContract();
    if (CurrentGame == MavoLayout)
        host_.ClearWholeTable();
    GameCaption.assign("Current Game: ").append(GameName(CurrentGame));
    HandCaption.clear();
}

void MavoTable::AskForContract() {
    const int contract = host_.ChooseContract();
    if (contract < 0 || contract >= ContractCount || PlayedGames[Chooser][contract])
        throw std::logic_error("seat " + std::to_string(Chooser) + " was given contract " +
                               std::to_string(contract) + ", which it cannot choose");
    CurrentGame = contract;
    PlayedGames[Chooser][contract] = true;
    host_.ContractChosen(Chooser, contract);
}

} // namespace mavo
