#include "history/match_steps.h"

#include "engine/mavo_table.h"
#include "history/match_replay.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>

namespace mavo::history {

namespace {

using What = MatchStep::What;

// Follows the replay and keeps a step for everything the table showed. The table as it
// stands when an event is shown is the table right after it; the captions change as the
// event is shown, so a step takes them at the next event (or when the replay is over).
class StepRecorder : public ReplayWatcher {
public:
    StepRecorder(const StoredMatch& match, std::vector<MatchStep>& steps)
        : match_(match), steps_(steps) {}

    void EventShown(const MavoTable& table, const MatchEvent& event,
                    std::size_t inputsPlayed) override {
        if (ended_)
            return;
        TakeCaptions(table);
        using Kind = MatchEvent::Kind;
        switch (event.kind) {
        case Kind::Dealt:
            DealShown(inputsPlayed);
            return;
        case Kind::ContractChosen:
            Decided(table, What::ContractChosen, event, inputsPlayed);
            return;
        case Kind::CardPlayed:
            Decided(table, What::CardPlayed, event, inputsPlayed);
            return;
        case Kind::Passed:
            Add(table, What::Passed, event.seat);
            return;
        case Kind::Skipped:
            Add(table, What::Skipped, event.seat);
            return;
        case Kind::ContractEnded:
            Add(table, What::ContractEnded, -1);
            return;
        case Kind::TrickWon:
            if (!steps_.empty()) {
                MatchStep& step = steps_.back();
                Capture(table, step);
                step.trickWinner = event.seat;
                step.trickPoints = event.value;
                // The trick's winner reaches the captions as it is shown.
                captionsOwed_ = true;
            }
            return;
        case Kind::Finished:
            if (!steps_.empty())
                steps_.back().finished = true;
            captionsOwed_ = !steps_.empty();
            return;
        case Kind::MatchEnded:
            if (!steps_.empty())
                steps_.back().matchEnded = true;
            captionsOwed_ = !steps_.empty();
            return;
        case Kind::MatchStarted:
        case Kind::TurnBegins:
            return;
        }
    }

    // Every input is played: the last step's captions, and whose turn it left.
    void ReplayEnded(const MavoTable& table) override {
        if (ended_ || steps_.empty())
            return;
        TakeCaptions(table);
        const Decision decision = table.NextDecision();
        if (decision.kind == Decision::Kind::Card || decision.kind == Decision::Kind::Contract)
            steps_.back().nextSeat = static_cast<std::int8_t>(decision.seat);
    }

private:
    void TakeCaptions(const MavoTable& table) {
        if (captionsOwed_ && !steps_.empty())
            steps_.back().captions = table.Captions;
        captionsOwed_ = false;
    }

    // A deal the history does not hold was drawn: the history ends before it, unless
    // moves are stored after it.
    void DealShown(std::size_t inputsPlayed) {
        ++deals_;
        if (!match_.KeepsMoves() || deals_ <= match_.deals.size())
            return;
        if (inputsPlayed < match_.moves.size())
            throw ReplayMismatch(
                QCoreApplication::translate("MatchSteps", "the deal of contract %1 is missing")
                    .arg(deals_));
        ended_ = true;
    }

    // A seat's decision. Every decision of a match that keeps its moves is a stored move;
    // one that is not (the moves are used up and a player of today decided) was never
    // played, and the history ends before it.
    void Decided(const MavoTable& table, What what, const MatchEvent& event,
                 std::size_t inputsPlayed) {
        const bool stored = inputsPlayed > inputsSeen_;
        inputsSeen_ = inputsPlayed;
        if (match_.KeepsMoves() && !stored) {
            ended_ = true;
            if (!steps_.empty())
                steps_.back().nextSeat = event.seat;
            return;
        }
        MatchStep& step = Add(table, what, event.seat);
        step.card = event.card;
        if (stored)
            step.move = static_cast<int>(inputsPlayed) - 1;
    }

    MatchStep& Add(const MavoTable& table, What what, int seat) {
        MatchStep& step = steps_.emplace_back();
        step.what = what;
        step.seat = static_cast<std::int8_t>(seat);
        Capture(table, step);
        // As shown before this event, until the next one tells what it showed.
        step.captions = table.Captions;
        captionsOwed_ = true;
        return step;
    }

    static void Capture(const MavoTable& table, MatchStep& step) {
        step.contract = static_cast<std::int8_t>(table.CurrentGame);
        step.contractsEnded = static_cast<std::int8_t>(table.GamesPlayed);
        step.contractNumber = static_cast<std::int8_t>(
            step.what == What::ContractEnded ? table.GamesPlayed : table.GamesPlayed + 1);
        step.chooser = static_cast<std::int8_t>(table.Chooser);
        step.leader = static_cast<std::int8_t>(table.Leader);
        for (int seat = 0; seat < SeatCount; ++seat) {
            for (int slot = 0; slot < HandSize; ++slot)
                step.hands[seat][slot] = static_cast<std::int8_t>(table.Seats[seat].Cards[slot]);
            step.scores[seat] = table.Seats[seat].Score;
        }
        for (int position = 0; position < SeatCount; ++position)
            step.trick[position] = static_cast<std::int8_t>(table.Trick[position]);
        step.laid = table.Laid;
        step.playerName = table.Seats[HumanSeat].Name;
    }

    const StoredMatch& match_;
    std::vector<MatchStep>& steps_;
    std::size_t inputsSeen_ = 0;
    std::size_t deals_ = 0;
    bool captionsOwed_ = false;
    // The history has nothing more to show.
    bool ended_ = false;
};

bool IsTurn(const MatchStep& step) {
    return step.what == What::CardPlayed || step.what == What::Passed || step.what == What::Skipped;
}

// A circuit of the layout contract is one turn for each seat from the leader on; a
// computer seat's ace earns a turn within its own, the player's ace a new circuit led by
// the player. So a turn starts a new circuit where its seat stands no further from the
// leader than the turn before it did, unless it is the same seat's turn going on.
void MarkLayoutCircuits(std::vector<MatchStep>& steps, std::size_t first, std::size_t end) {
    int leader = steps[first].chooser;
    const MatchStep* before = nullptr;
    int beforeOffset = 0;
    for (std::size_t index = first; index < end; ++index) {
        MatchStep& step = steps[index];
        if (!IsTurn(step))
            continue;
        const int offset = (step.seat - leader + SeatCount) % SeatCount;
        if (before != nullptr) {
            const bool aceGoesOn = before->seat == step.seat && before->what == What::CardPlayed &&
                                   RankOf(before->card) == Ace &&
                                   !(step.seat == HumanSeat && step.what == What::CardPlayed);
            if (!aceGoesOn && offset <= beforeOffset)
                steps[static_cast<std::size_t>(before - steps.data())].endsCircuit = true;
        }
        before = &step;
        beforeOffset = offset;
        leader = step.leader;
    }
    if (before != nullptr && end < steps.size() && steps[end].what == What::ContractEnded)
        steps[static_cast<std::size_t>(before - steps.data())].endsCircuit = true;
}

// What the steps show beyond each event: whose turn comes next, and where tricks and
// circuits end.
void MarkTurnsAndCircuits(std::vector<MatchStep>& steps) {
    for (std::size_t index = 0; index + 1 < steps.size(); ++index) {
        const MatchStep& next = steps[index + 1];
        steps[index].nextSeat = next.what == What::ContractEnded ? -1 : next.seat;
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        MatchStep& step = steps[index];
        if (step.trickWinner >= 0)
            step.endsCircuit = true;
        if (step.what != What::ContractChosen || step.contract != MavoLayout)
            continue;
        std::size_t end = index + 1;
        while (end < steps.size() && IsTurn(steps[end]))
            ++end;
        MarkLayoutCircuits(steps, index, end);
    }
}

} // namespace

std::optional<std::size_t> MatchSteps::StepOfMove(int move) const {
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [move](const MatchStep& step) { return step.move == move; });
    if (move < 0 || found == steps.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - steps.begin());
}

MatchSteps StepsOf(const StoredMatch& match) {
    MatchSteps result;
    result.fromSeed = !match.KeepsMoves();
    StepRecorder recorder(match, result.steps);
    try {
        VerifyReplay(match, &recorder);
    } catch (const ReplayMismatch& mismatch) {
        result.problem = mismatch.reason();
        result.badMove = mismatch.input();
    } catch (const std::exception&) {
        // A computer player of today refused what the history gives it.
        result.problem =
            QCoreApplication::translate("MatchSteps", "the history cannot be played again");
    }
    // Played from the seed, a match that parts from its history shows nothing of its play:
    // whatever comes before the parting may have been played otherwise too.
    if (result.fromSeed && !result.Agrees())
        result.steps.clear();
    MarkTurnsAndCircuits(result.steps);
    return result;
}

} // namespace mavo::history
