#pragma once

#include "tools/server/line_channel.h"
#include "tools/server/remote_seat.h"
#include "tools/server/seat_lines.h"
#include "tools/sim/match_observer.h"
#include "tools/sim/observer_list.h"
#include "tools/sim/seat_kinds.h"
#include "tools/sim/simulation.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace mavo::server {

// How a table is played: as mavo-sim plays a run with the same seed and seats, a
// friend deciding at each remote seat.
struct TableSetup {
    std::uint32_t seed = 1;
    int matches = 1;
    // The kind at each seat; at a remote seat the kind that stands in for a friend who
    // does not come back.
    sim::SeatChoices seats;
    std::array<bool, SeatCount> remote{};
    std::chrono::milliseconds takeover{60'000};
    std::string recordsDir; // with its trailing '/'
    // Who else is told everything (the trace, the history); may be null.
    sim::MatchObserver* observer = nullptr;
};

// One table of a server: the match played a step at a time on the event loop, every
// seat's friend told what that seat sees after each event, its decisions asked and
// checked. The match starts once every remote seat has been taken. A friend whose
// connection drops is waited for, when its decision is due, for the takeover time; then
// the stand-in decides until the friend comes back with its seat token.
class RemoteTable : public QObject, private sim::MatchObserver {
    Q_OBJECT
public:
    RemoteTable(const TableSetup& setup, QString code, QObject* parent = nullptr);
    ~RemoteTable() override;

    const QString& Code() const { return code_; }
    // Seats the client, by its seat token or at the first free remote seat, and sends it
    // the join answer; otherwise returns why not (the caller answers and closes).
    std::string Join(LineChannel* channel, const QString& name, const QString& token);
    bool Done() const { return done_; }
    bool Started() const { return started_; }
    // Each seat's name as the friends see it, and whether a friend holds it.
    const SeatNames& Names() const { return names_; }
    bool Taken(int seat) const { return !seats_[static_cast<std::size_t>(seat)].token.isEmpty(); }
    // Starts the match without waiting for more friends: the remote seats nobody has
    // taken are played by their stand-ins.
    void StartNow();
    const sim::Simulation& Played() const { return simulation_; }
    // Ends the table at once for everyone with the notice.
    void Close(const std::string& notice);

signals:
    // The table has ended and its last lines have gone out.
    void Finished();
    // A friend has taken a seat or left it.
    void SeatsChanged();
    // The table cannot go on (a fault of the engine or of the records).
    void Failed(const QString& why);

private:
    struct Seat {
        bool remote = false;
        std::unique_ptr<RemoteSeat> player;
        LineChannel* channel = nullptr;
        std::string name;
        QString token;
        bool asked = false;     // the friend has been sent the ask and not answered yet
        bool takenOver = false; // the stand-in decides until the friend comes back
        QTimer takeover;
    };

    // Sets the seats and observers up and gives the simulation's settings, before the
    // simulation is made.
    sim::SimulationSettings Prepare(const TableSetup& setup);
    bool Gate(int seat);
    void Drive();
    void QueueDrive();
    void Step();
    void AskOrWait(int seat);
    std::optional<AskKind> AskedKind() const;
    void OnLine(int seat, const QByteArray& line);
    void OnClosed(int seat, LineChannel* channel, const QString& reason);
    void TakeOver(int seat);
    void End(const std::string& notice, const char* reason);
    // Finished, once every friend's connection has closed.
    void FinishOnceClosed();
    void Fail(const std::string& why);

    // Tells every seat the news, with the table as it stands.
    void Tell(const TableNews& news);
    void SendTo(int seat, const TableNews& news, const AskKind* ask = nullptr);

    // MatchObserver: what the seats are told.
    void EventShown(const Match& table, const MatchEvent& event) override;
    void MessageShown(MessageKind kind, const std::string& text) override;

    QString code_;
    int matches_;
    std::chrono::milliseconds takeoverTime_;
    std::array<Seat, SeatCount> seats_;
    SeatNames names_;
    sim::ObserverList observers_;
    // While an event is told: the captions the table shows once it has been shown.
    std::optional<TableCaptions> captions_;
    std::array<std::int32_t, SeatCount> points_{};
    sim::Simulation simulation_;
    int heldSeat_ = -1; // the seat whose decision the table waits for
    bool started_ = false;
    bool done_ = false;
    bool finished_ = false;
    bool driveQueued_ = false;
};

} // namespace mavo::server
