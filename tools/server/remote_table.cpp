/*
 * Plays a table's matches in small steps on the event loop, stopping whenever a friend has to
 * decide. Step() starts, presses or ends a match and queues the next step; heldSeat_ names the
 * seat being waited for, and no press is made while it is set. A legal answer in OnLine(), or
 * TakeOver() when the wait has run out, clears it and sets the play going again. What the
 * simulation shows comes back through EventShown() and goes out as one line per connected seat.
 * End() closes the channels, and Finished follows once none is left.
 */
#include "tools/server/remote_table.h"

#include "engine/seat_view.h"
#include "tools/server/join_code.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <exception>
#include <iostream>
#include <utility>

namespace mavo::server {

namespace {

// How long the last lines to the friends may take once the table has ended.
constexpr std::chrono::milliseconds ClosingGrace{5'000};

void Log(const std::string& text) {
    std::cerr << "mavo-server: " << text << '\n';
}

SeatView::Ask ViewAsk(AskKind kind) {
    return kind == AskKind::Contract ? SeatView::Ask::Contract
           : kind == AskKind::Lay    ? SeatView::Ask::LayoutCard
                                     : SeatView::Ask::TrickCard;
}

// Why the answer is refused, or nothing when the rules take it.
std::optional<std::string> Refusal(const Match& table, int seat, AskKind kind, int value) {
    // IsLegal() alone decides; the checks after it only choose the wording of the refusal.
    const SeatView view(table, seat, ViewAsk(kind));
    if (view.IsLegal(value))
        return std::nullopt;
    if (kind == AskKind::Contract)
        return "contract " + std::to_string(value) + " is not one you may choose now";
    // The range comes first because the next check uses value as an index into Cards. With a hand
    // of eight, slot 8 stops here.
    if (value < 0 || value >= HandSize)
        return "slot " + std::to_string(value) + " is not a slot of the hand (0 to 7)";
    if (table.Seats[seat].Cards[value] == NoCard)
        return "slot " + std::to_string(value) + " holds no card";
    return "the rules refuse the card in slot " + std::to_string(value) + " now";
}

} // namespace

// Runs in the constructor's initialiser list to build the argument of simulation_, so it must not
// use simulation_ itself; the callbacks made here may, as they are called later. The members
// filled here have to be declared before simulation_, or they would not be constructed yet.
sim::SimulationSettings RemoteTable::Prepare(const TableSetup& setup) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        seats_[seat].remote = setup.remote[seat];
        names_[seat] = seat == HumanSeat ? DefaultHumanName : ComputerNames[seat];
    }
    if (setup.observer != nullptr)
        observers_.Add(*setup.observer);
    observers_.Add(*this);
    sim::SimulationSettings settings;
    settings.seed = setup.seed;
    settings.recordsDir = setup.recordsDir;
    settings.seats = setup.seats;
    settings.seatPlayer = [this](int seat, ComputerPlayer& own) -> ComputerPlayer* {
        Seat& place = seats_[static_cast<std::size_t>(seat)];
        if (!place.remote)
            return nullptr;
        place.player = std::make_unique<RemoteSeat>(own);
        return place.player.get();
    };
    // True from the gate means that the decision is held for a friend.
    settings.decisionGate = [this](int seat) { return Gate(seat); };
    return settings;
}

RemoteTable::RemoteTable(const TableSetup& setup, QString code, QObject* parent)
    : QObject(parent), code_(std::move(code)), matches_(setup.matches),
      takeoverTime_(setup.takeover), simulation_(Prepare(setup), observers_) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        QTimer& timer = seats_[seat].takeover;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, seat] { TakeOver(seat); });
    }
    // A table without remote seats starts at once; any other once its friends are there.
    QueueDrive();
}

RemoteTable::~RemoteTable() = default;

// Returns an empty string on success and otherwise the reason for refusing, in which case neither
// the seats nor the channel have been touched. A friend without a token gets the first free remote
// seat; one with a token gets the seat that was given it, even if an older connection still holds
// that seat.
std::string RemoteTable::Join(LineChannel* channel, const QString& name, const QString& token) {
    if (done_)
        return "the table has closed";
    int seat = -1;
    for (int s = 0; s < SeatCount; ++s) {
        const Seat& place = seats_[s];
        if (!place.remote)
            continue;
        // A free seat has an empty token, so a token that was sent can match only a seat already
        // given out.
        if (!token.isEmpty() ? place.token == token : place.token.isEmpty()) {
            seat = s;
            break;
        }
    }
    if (seat < 0)
        return token.isEmpty() ? "the table has no free seat" : "no seat has that token";
    Seat& place = seats_[seat];
    if (place.channel != nullptr) {
        LineChannel* old = place.channel;
        // Cleared before Close(), which reports Closed at once: OnClosed() then sees that the
        // channel is no longer the seat's and does not treat the friend as having left.
        place.channel = nullptr;
        old->Close(QStringLiteral("its seat was taken up again with its token"));
    }
    if (place.token.isEmpty())
        place.token = NewSeatToken();
    place.channel = channel;
    // The new connection has not seen any question yet, so a pending one must be sent again.
    // Clearing takenOver, below, hands the seat back from the computer.
    place.asked = false;
    place.takenOver = false;
    place.takeover.stop();
    place.name = name.toStdString();
    names_[seat] = place.name;
    connect(channel, &LineChannel::LineReceived, this,
            [this, seat](const QByteArray& line) { OnLine(seat, line); });
    connect(channel, &LineChannel::Closed, this,
            [this, seat, channel](const QString& reason) { OnClosed(seat, channel, reason); });

    std::string answer = "{\"seat\":" + std::to_string(seat) + ",\"token\":\"" +
                         place.token.toStdString() +
                         "\",\"protocol\":" + std::to_string(ProtocolVersion) +
                         ",\"matches\":" + std::to_string(matches_) + "}\n";
    // Sent before any news, so the friend knows its seat and token when the first event arrives.
    channel->Send(answer);
    Log("seat " + std::to_string(seat) + " taken by " + channel->Peer().toStdString());
    TableNews news;
    news.event = "joined";
    news.by = seat;
    for (int s = 0; s < SeatCount; ++s)
        SendTo(s, news);
    // The match may be standing at this very seat, with its question sent to the earlier
    // connection or to nobody.
    if (heldSeat_ == seat)
        AskOrWait(seat);
    // If this was the last free seat, the queued step starts the match.
    QueueDrive();
    emit SeatsChanged();
    return {};
}

// Gives the seats nobody has taken to their computer players, so that Step() no longer waits for
// them. Seats with a token stay remote.
void RemoteTable::StartNow() {
    if (started_)
        return;
    for (Seat& place : seats_) {
        if (place.remote && place.token.isEmpty())
            place.remote = false;
    }
    QueueDrive();
}

void RemoteTable::Close(const std::string& notice) {
    if (done_)
        return;
    End(notice, "host");
}

// Asked before a seat decides; true holds the simulation there. A seat with an answer ready is let
// through, so that its RemoteSeat can hand the answer over.
bool RemoteTable::Gate(int seat) {
    Seat& place = seats_[static_cast<std::size_t>(seat)];
    if (!place.remote || place.takenOver || place.player->HasAnswer())
        return false;
    heldSeat_ = seat;
    AskOrWait(seat);
    return true;
}

// Read from the table each time, not stored, so it matches the decision that is due now. Nothing
// is returned when neither a contract nor a card is due.
std::optional<AskKind> RemoteTable::AskedKind() const {
    const Match& table = simulation_.Table();
    const Decision decision = table.NextDecision();
    if (decision.kind == Decision::Kind::Contract)
        return AskKind::Contract;
    if (decision.kind == Decision::Kind::Card)
        return table.InLayoutContract() ? AskKind::Lay : AskKind::Card;
    return std::nullopt;
}

// Puts the question to a connected friend, or starts the takeover clock for an absent one. It may
// be called again for the same decision: asked prevents a second question, and a clock already
// running is not started afresh.
void RemoteTable::AskOrWait(int seat) {
    Seat& place = seats_[static_cast<std::size_t>(seat)];
    if (place.channel != nullptr) {
        if (place.asked)
            return;
        const std::optional<AskKind> kind = AskedKind();
        if (!kind)
            return;
        // Set before sending, because a send that breaks the write limit closes the channel at
        // once, and OnClosed() then clears the flag. Set afterwards, it would stay true for a
        // friend who is gone.
        place.asked = true;
        TableNews news;
        news.event = "ask";
        news.by = seat;
        SendTo(seat, news, &*kind);
        return;
    }
    if (place.takenOver || place.takeover.isActive())
        return;
    place.takeover.start(takeoverTime_);
    TableNews news;
    news.event = "waiting";
    news.by = seat;
    Tell(news);
}

// Several requests within one turn of the event loop become a single step. The flag is cleared
// before Drive(), so the step can queue its successor.
void RemoteTable::QueueDrive() {
    if (driveQueued_ || done_)
        return;
    driveQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        driveQueued_ = false;
        Drive();
    });
}

// Exceptions from the rules or the observers stop here and end this table; they must not pass
// through Qt's event loop.
void RemoteTable::Drive() {
    if (done_)
        return;
    try {
        Step();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

// One step of the match: its start, one press of the human seat, or its end; whatever
// the step leaves held waits for a friend, anything else goes on at the next turn of
// the event loop so that every table of the server takes its turn.
void RemoteTable::Step() {
    if (!started_) {
        for (const Seat& place : seats_) {
            if (place.remote && place.token.isEmpty())
                return;
        }
        started_ = true;
        simulation_.StartMatch();
        // Harmless if the start already stopped at a friend's decision: the next step then returns
        // at the heldSeat_ check.
        QueueDrive();
        return;
    }
    if (simulation_.MatchOver()) {
        simulation_.FinishMatch();
        if (simulation_.MatchesPlayed() >= matches_) {
            End("The last match is over; the table closes.", "over");
            return;
        }
        simulation_.StartMatch();
        QueueDrive();
        return;
    }
    // Nothing is queued here. For a held seat, the answer or the takeover queues the next step.
    if (heldSeat_ >= 0 || !simulation_.WaitsForPress())
        return;
    Seat& human = seats_[HumanSeat];
    // The human seat's card is played by a press, so the hold is made here, before the press, and
    // not inside the simulation by Gate().
    if (human.remote && !human.takenOver && !human.player->HasAnswer()) {
        heldSeat_ = HumanSeat;
        AskOrWait(HumanSeat);
        return;
    }
    simulation_.Press();
    QueueDrive();
}

// Text that is not a JSON object closes the connection. Any other unusable answer is refused with
// an error line and leaves the question open, so the friend can try again.
void RemoteTable::OnLine(int seat, const QByteArray& line) {
    Seat& place = seats_[static_cast<std::size_t>(seat)];
    if (place.channel == nullptr || done_)
        return;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        place.channel->Close(QStringLiteral("malformed JSON"));
        return;
    }
    const QJsonObject answer = document.object();
    const auto refuse = [&](const std::string& why) { place.channel->Send(ErrorLine(why)); };
    // The field may be left out. A value that is not a whole number becomes -1 and so matches no
    // seat.
    if (answer.contains(QStringLiteral("seat")) &&
        answer.value(QStringLiteral("seat")).toInt(-1) != seat) {
        refuse("you sit at seat " + std::to_string(seat) + " and act for no other seat");
        return;
    }
    const std::optional<AskKind> kind = AskedKind();
    // This also refuses a second answer to the same question, since the first accepted one cleared
    // asked.
    if (!place.asked || heldSeat_ != seat || !kind) {
        refuse("it is not your turn: nothing is asked of seat " + std::to_string(seat));
        return;
    }
    const QString key =
        *kind == AskKind::Contract ? QStringLiteral("contract") : QStringLiteral("slot");
    const QJsonValue value = answer.value(key);
    const double number = value.toDouble(-1);
    // The bounds keep the cast to int below defined: 3.0 passes as 3, while 3.5, "3" and 1e12 are
    // refused.
    if (!value.isDouble() || number != std::floor(number) || number < -1e9 || number > 1e9) {
        refuse("the answer to \"" + std::string(AskName(*kind)) + "\" needs a whole number \"" +
               key.toStdString() + "\"");
        return;
    }
    const int choice = static_cast<int>(number);
    if (const auto why = Refusal(simulation_.Table(), seat, *kind, choice)) {
        refuse(*why);
        return;
    }
    // Cleared before the simulation goes on, because it may reach this seat's next decision within
    // the call and set both again; clearing them afterwards would lose that question.
    place.asked = false;
    heldSeat_ = -1;
    place.player->Give(choice);
    try {
        // Mirrors where the hold was made: Step() stopped the human seat's card before its press,
        // so the press is still to come, while a decision held by Gate() is resumed.
        if (seat == HumanSeat && *kind != AskKind::Contract)
            simulation_.Press();
        else
            simulation_.Resume();
    } catch (const std::exception& error) {
        Fail(error.what());
        return;
    }
    QueueDrive();
}

void RemoteTable::OnClosed(int seat, LineChannel* channel, const QString& reason) {
    Seat& place = seats_[static_cast<std::size_t>(seat)];
    Log("seat " + std::to_string(seat) + " (" + channel->Peer().toStdString() +
        ") closed: " + reason.toStdString());
    // The seat has already been taken up again over another connection, so its state belongs to
    // that one.
    if (place.channel != channel)
        return;
    place.channel = nullptr;
    place.asked = false;
    // After the end only the count of open channels matters: no news is sent and no clock is
    // started.
    if (done_) {
        FinishOnceClosed();
        return;
    }
    if (!started_) {
        // Before the match the seat is free again for whoever joins next.
        place.token.clear();
        names_[seat] = seat == HumanSeat ? DefaultHumanName : ComputerNames[seat];
    }
    emit SeatsChanged();
    TableNews news;
    news.event = "left";
    news.by = seat;
    Tell(news);
    // The takeover clock starts only when the match is waiting for this seat. A friend who drops
    // out between turns loses nothing until the turn comes.
    if (heldSeat_ == seat)
        AskOrWait(seat);
}

// Called when the takeover clock runs out. The computer then plays the seat until the friend joins
// again with the token.
void RemoteTable::TakeOver(int seat) {
    Seat& place = seats_[static_cast<std::size_t>(seat)];
    if (place.channel != nullptr || done_)
        return;
    place.takenOver = true;
    Log("seat " + std::to_string(seat) + " is played by the computer");
    TableNews news;
    news.event = "taken_over";
    news.by = seat;
    Tell(news);
    if (heldSeat_ != seat)
        return;
    heldSeat_ = -1;
    try {
        // For a card of the human seat there is nothing to resume, as the hold came before the
        // press; the step queued below makes that press, now that takenOver is set.
        if (seat != HumanSeat || AskedKind() == AskKind::Contract)
            simulation_.Resume();
    } catch (const std::exception& error) {
        Fail(error.what());
        return;
    }
    QueueDrive();
}

void RemoteTable::End(const std::string& notice, const char* reason) {
    // Set first, since closing channels leads to OnClosed(), which must by then treat the table as
    // ended.
    done_ = true;
    TableNews news;
    news.event = "closed";
    news.notice = notice;
    news.reason = reason;
    for (int seat = 0; seat < SeatCount; ++seat) {
        Seat& place = seats_[seat];
        place.takeover.stop();
        if (place.channel == nullptr)
            continue;
        SendTo(seat, news);
        place.channel->CloseAfterSending(QString::fromStdString(notice));
    }
    // A friend that does not take its last lines does not hold the end up for long.
    QTimer::singleShot(ClosingGrace, this, [this] {
        for (Seat& place : seats_) {
            if (place.channel != nullptr)
                place.channel->Close(QStringLiteral("it did not take the table's last lines"));
        }
    });
    // With no friend connected, no Closed signal will come, so the end is reported from here.
    FinishOnceClosed();
}

// Called at the end and after each channel that closes later; finished_ keeps the signal to one.
void RemoteTable::FinishOnceClosed() {
    if (finished_)
        return;
    for (const Seat& place : seats_) {
        if (place.channel != nullptr)
            return;
    }
    finished_ = true;
    emit Finished();
}

// With no friend connected, Finished is emitted inside End() and so comes before Failed.
void RemoteTable::Fail(const std::string& why) {
    End("The table has stopped: " + why, "stopped");
    emit Failed(QString::fromStdString(why));
}

void RemoteTable::Tell(const TableNews& news) {
    for (int seat = 0; seat < SeatCount; ++seat)
        SendTo(seat, news);
}

void RemoteTable::SendTo(int seat, const TableNews& news, const AskKind* ask) {
    LineChannel* channel = seats_[static_cast<std::size_t>(seat)].channel;
    if (channel == nullptr)
        return;
    const MavoTable& table = simulation_.Table();
    // A question is sent as one that asks for a line back, so its answer does not count towards
    // the flood limit; further tries after a refusal do.
    channel->Send(
        SeatLine(table, table.Captions, names_, simulation_.MatchesPlayed(), seat, news, ask),
        ask != nullptr);
}

// Turns an event of the match into news for the friends, each of whom gets a line made for the own
// seat.
void RemoteTable::EventShown(const Match& /*table*/, const MatchEvent& event) {
    using Kind = MatchEvent::Kind;
    TableNews news;
    news.by = event.seat;
    switch (event.kind) {
    case Kind::Dealt:
        news.event = "dealt";
        break;
    case Kind::MatchStarted:
        news.event = "match_started";
        break;
    case Kind::ContractChosen:
        news.event = "chosen";
        // The captions the table shows once the choice is shown.
        captions_ = simulation_.Table().Captions;
        captions_->Game = event.contract;
        captions_->HandSeat = -1;
        captions_->HandName.clear();
        break;
    // Sends nothing: a friend whose turn it is gets the question itself.
    case Kind::TurnBegins:
        return;
    case Kind::CardPlayed:
        news.event = "played";
        news.card = event.card;
        break;
    case Kind::TrickWon:
        news.event = "trick";
        news.value = event.value;
        captions_ = simulation_.Table().Captions;
        captions_->HandSeat = event.seat;
        captions_->HandName = simulation_.Table().Seats[event.seat].Name;
        break;
    case Kind::Passed:
        news.event = "passed";
        break;
    case Kind::Skipped:
        news.event = "skipped";
        break;
    case Kind::Finished:
        news.event = "finished";
        break;
    case Kind::ContractEnded:
        news.event = "contract_ended";
        // Copied into a member because news holds only a pointer to the points.
        points_ = event.points;
        news.points = &points_;
        news.number = simulation_.Table().GamesPlayed;
        break;
    case Kind::MatchEnded:
        news.event = "match_ended";
        break;
    }
    Tell(news);
    captions_.reset();
}

void RemoteTable::MessageShown(MessageKind /*kind*/, const std::string& text) {
    TableNews news;
    news.event = "notice";
    news.notice = text;
    Tell(news);
}

} // namespace mavo::server
