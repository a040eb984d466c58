#include "history/match_replay.h"

#include "engine/players/player_kinds.h"
#include "engine/silent_host.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace mavo::history {

namespace {

QString TotalsText(const std::array<int, 4>& totals) {
    return QStringLiteral("%1, %2, %3, %4")
        .arg(totals[0])
        .arg(totals[1])
        .arg(totals[2])
        .arg(totals[3]);
}

int SlotHolding(const TCards& hand, int card) {
    for (int slot = 0; slot < HandSize; ++slot) {
        if (hand.Cards[slot] == card)
            return slot;
    }
    return NoSlot;
}

// The host of a replay that nobody sees: no beeps, boxes, pauses or drawing; the
// player's contracts come from the script, the computer seats pick their own.
class SilentReplayHost : public SilentHost {
public:
    SilentReplayHost(ReplayScript& script, ReplayWatcher* watcher)
        : script_(script), watcher_(watcher) {}

    int ChooseContract() override {
        if (table->Chooser != HumanSeat)
            return table->PickComputerContract();
        // Once the inputs are used up, choosing is the player's next decision: the
        // replay stops there.
        const std::optional<int> contract = script_.TakeContract();
        return contract ? *contract : NoContract;
    }
    void ShowScores() override { script_.CheckContract(*table); }
    void EventShown(const MatchEvent& event) override {
        if (watcher_ != nullptr)
            watcher_->EventShown(*table, event, script_.InputsPlayed());
    }

private:
    ReplayScript& script_;
    ReplayWatcher* watcher_;
};

// The computer seats of a replay on a table of its own.
class ScratchSeats : public ReplaySeats {
public:
    ScratchSeats(MavoTable& table, RandomSource& random) : table_(table), random_(random) {}

    void SetPlayerName(const std::string& name) override { table_.Seats[HumanSeat].Name = name; }
    void SetOpponents(const std::string& kind) override {
        player_.reset();
        if (kind != players::DefaultPlayerKind().name)
            player_ = players::FindPlayerKind(kind)->make({random_, 0});
        for (int seat = HumanSeat + 1; seat < SeatCount; ++seat)
            table_.SetComputerPlayer(seat, player_.get());
    }

private:
    MavoTable& table_;
    RandomSource& random_;
    std::unique_ptr<ComputerPlayer> player_;
};

ReplayMismatch CannotBePlayed(std::size_t number) {
    return ReplayMismatch(
        QCoreApplication::translate("ReplayMismatch",
                                    "input %1 of the history cannot be played at that point")
            .arg(number),
        number);
}

// The player chose a contract where input `number` of the history is a card.
ReplayMismatch NotAContract(std::size_t number) {
    return ReplayMismatch(
        QCoreApplication::translate(
            "ReplayMismatch",
            "the player chose a contract where the history has input %1 of another kind")
            .arg(number),
        number);
}

// The table refused a contract that the history gives a seat (one already played), after
// this many inputs.
ReplayMismatch ContractRefused(std::size_t inputsPlayed) {
    return ReplayMismatch(
        QCoreApplication::translate("ReplayMismatch",
                                    "a contract is refused after input %1 of the history")
            .arg(inputsPlayed - 1),
        inputsPlayed - 1);
}

// The slot of the player's card that input `number` plays; the input cannot be played
// when the table does not wait for the player's card or the rules refuse it.
int PlayersSlot(const MavoTable& table, int card, std::size_t number) {
    const int slot = SlotHolding(table.Seats[HumanSeat], card);
    if (table.MatchOver() || !table.AcceptClicks || !table.IsLegalSlot(slot))
        throw CannotBePlayed(number);
    return slot;
}

// A computer seat of a replay: it plays the seat's stored moves, and once they are used up
// it leaves the seat to the player that had it.
class ScriptedSeat : public ComputerPlayer {
public:
    ScriptedSeat(ReplayScript& script, int seat, ComputerPlayer& player)
        : script_(script), seat_(seat), player_(player) {}

    int TrickCard(const SeatView& view) override {
        return Card(view, [&] { return player_.TrickCard(view); });
    }
    int LayoutCard(const SeatView& view) override {
        return Card(view, [&] { return player_.LayoutCard(view); });
    }
    int Contract(const SeatView& view) override {
        const std::optional<int> stored = script_.TakeSeatMove(seat_, MatchMove::Kind::Contract);
        return stored ? *stored : player_.Contract(view);
    }

private:
    template <typename Live> int Card(const SeatView& view, Live live) {
        const std::size_t number = script_.InputsPlayed();
        const std::optional<int> card = script_.TakeSeatMove(seat_, MatchMove::Kind::Card);
        if (!card)
            return live();
        const auto& hand = view.Hand();
        const auto held = std::find(hand.begin(), hand.end(), *card);
        const int slot = held == hand.end() ? NoSlot : static_cast<int>(held - hand.begin());
        if (!view.IsLegal(slot))
            throw CannotBePlayed(number);
        return slot;
    }

    ReplayScript& script_;
    int seat_;
    ComputerPlayer& player_;
};

// While a replay plays stored moves: the computer seats play them, and the stored deals are
// dealt. Afterwards the table has its own players again and deals by drawing.
class ScriptedTable {
public:
    ScriptedTable(MavoTable& table, ReplayScript& script) : table_(table) {
        for (int seat = HumanSeat + 1; seat < SeatCount; ++seat) {
            ComputerPlayer& player = table.PlayerOf(seat);
            players_[seat] = &player;
            seats_[seat].emplace(script, seat, player);
            table.SetComputerPlayer(seat, &*seats_[seat]);
        }
        table.GiveDeals(script.Match().deals);
    }
    ~ScriptedTable() {
        for (int seat = HumanSeat + 1; seat < SeatCount; ++seat)
            table_.SetComputerPlayer(seat, players_[seat]);
        table_.ClearGivenDeals();
    }
    ScriptedTable(const ScriptedTable&) = delete;
    ScriptedTable& operator=(const ScriptedTable&) = delete;

private:
    MavoTable& table_;
    std::array<ComputerPlayer*, SeatCount> players_{};
    std::array<std::optional<ScriptedSeat>, SeatCount> seats_;
};

void ApplyChange(const MatchInput& input, ReplaySeats& seats) {
    if (input.kind == MatchInput::Kind::Name) {
        seats.SetPlayerName(input.text);
        return;
    }
    if (!SeatableKind(input.text))
        throw ReplayMismatch(
            QCoreApplication::translate("ReplayMismatch",
                                        "its opponents (%1) cannot be seated in the game")
                .arg(QString::fromStdString(input.text)));
    seats.SetOpponents(input.text);
}

} // namespace

ReplayScript::ReplayScript(const StoredMatch& match) : match_(match) {}

void ReplayScript::ApplyChanges() {
    if (!match_.KeepsMoves())
        return;
    while (!Finished() && !NextMove().IsPlay()) {
        const MatchMove& change = TakeMove();
        if (change.kind == MatchMove::Kind::Name && seats_ != nullptr)
            seats_->SetPlayerName(change.text);
    }
}

std::optional<int> ReplayScript::TakeSeatMove(int seat, MatchMove::Kind kind) {
    ApplyChanges();
    if (Finished())
        return std::nullopt;
    const MatchMove& move = NextMove();
    if (move.seat != seat || move.kind != kind)
        throw CannotBePlayed(next_);
    ++next_;
    return move.value;
}

std::optional<int> ReplayScript::TakeContract() {
    if (match_.KeepsMoves()) {
        ApplyChanges();
        if (Finished())
            return std::nullopt;
        const MatchMove& move = NextMove();
        if (move.seat != HumanSeat || move.kind != MatchMove::Kind::Contract)
            throw NotAContract(next_);
        ++next_;
        return move.value;
    }
    if (Finished())
        return std::nullopt;
    const MatchInput& input = match_.inputs[next_];
    if (input.kind != MatchInput::Kind::Contract)
        throw NotAContract(next_);
    ++next_;
    return input.value;
}

bool ReplayScript::CheckContract(const MavoTable& table) const {
    const int number = table.GamesPlayed;
    if (number > static_cast<int>(match_.contracts.size()))
        return false;
    const StoredContract& stored = match_.contracts[static_cast<std::size_t>(number - 1)];
    std::array<int, 4> totals{};
    for (int seat = 0; seat < SeatCount; ++seat)
        totals[seat] = table.Seats[seat].Score;
    if (stored.number != number || stored.chooser != table.Chooser ||
        stored.contract != table.CurrentGame || stored.totals != totals)
        throw ReplayMismatch(QCoreApplication::translate(
                                 "ReplayMismatch",
                                 "contract %1 ends with the totals %2 in the replay, but with %3 "
                                 "in the history")
                                 .arg(number)
                                 .arg(TotalsText(totals), TotalsText(stored.totals)));
    return true;
}

bool SeatableKind(const std::string& kind) {
    if (kind == players::DefaultPlayerKind().name)
        return true;
    const players::PlayerKind* found = players::FindPlayerKind(kind);
    return found != nullptr && !found->windowLabel.empty();
}

namespace {

// A match that keeps its moves: its deals and every seat's moves, whoever plays the seats.
void ReplayMoves(MavoTable& table, ReplayScript& script, ReplaySeats& seats) {
    const StoredMatch& match = script.Match();
    for (std::size_t number = 0; number < match.deals.size(); ++number) {
        if (!IsWholeDeck(match.deals[number]))
            throw ReplayMismatch(
                QCoreApplication::translate("ReplayMismatch",
                                            "the deal of contract %1 is not a whole deck of cards")
                    .arg(number + 1));
    }
    seats.SetPlayerName(match.summary.player.toStdString());
    script.UseSeats(seats);
    const ScriptedTable scripted(table, script);
    try {
        table.NewMatch();
        // A chooser closed without a contract (the player's own next decision, or a quit)
        // stops the replay where it is.
        while (!table.Abandoned()) {
            script.ApplyChanges();
            if (script.Finished())
                break;
            const std::size_t number = script.InputsPlayed();
            const MatchMove& move = script.NextMove();
            if (move.seat != HumanSeat || move.kind != MatchMove::Kind::Card)
                throw CannotBePlayed(number);
            const int slot = PlayersSlot(table, move.value, number);
            script.TakeMove();
            table.PlaySlot(slot);
        }
    } catch (const std::logic_error&) {
        throw ContractRefused(script.InputsPlayed());
    }
}

} // namespace

void ReplayMatch(MavoTable& table, RandomSource& random, ReplayScript& script, ReplaySeats& seats) {
    const StoredMatch& match = script.Match();
    if (match.KeepsMoves()) {
        ReplayMoves(table, script, seats);
        return;
    }
    if (match.inputs.empty() || match.inputs.front().kind != MatchInput::Kind::Opponents)
        throw ReplayMismatch(QCoreApplication::translate(
            "ReplayMismatch", "the history does not say who its opponents were"));
    seats.SetPlayerName(match.summary.player.toStdString());
    ApplyChange(script.Take(), seats);
    random.SetState(match.seed);
    try {
        table.NewMatch();
        // A chooser closed without a contract (the player's own next decision, or a quit)
        // stops the replay where it is.
        while (!script.Finished() && !table.Abandoned()) {
            const std::size_t number = script.InputsPlayed();
            const MatchInput& input = script.Take();
            if (input.kind == MatchInput::Kind::Name || input.kind == MatchInput::Kind::Opponents) {
                ApplyChange(input, seats);
                continue;
            }
            if (input.kind == MatchInput::Kind::Contract)
                throw CannotBePlayed(number);
            table.PlaySlot(PlayersSlot(table, input.value, number));
        }
    } catch (const std::logic_error&) {
        // Also (a program fault) a computer seat's own contract.
        throw ContractRefused(script.InputsPlayed());
    }
}

int VerifyReplay(const StoredMatch& match, ReplayWatcher* watcher) {
    ReplayScript script(match);
    SeededRandom random(0);
    SilentReplayHost host(script, watcher);
    MavoTable table(host, random);
    host.table = &table;
    ScratchSeats seats(table, random);
    ReplayMatch(table, random, script, seats);
    if (watcher != nullptr)
        watcher->ReplayEnded(table);
    if (table.GamesPlayed < static_cast<int>(match.contracts.size()))
        throw ReplayMismatch(
            QCoreApplication::translate("ReplayMismatch",
                                        "the replay ends in contract %1, but the history has %2 "
                                        "contracts finished")
                .arg(table.GamesPlayed + 1)
                .arg(match.contracts.size()));
    return table.GamesPlayed;
}

} // namespace mavo::history
