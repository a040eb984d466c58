#pragma once

#include "engine/players/computer_player.h"
#include "tools/sim/request_line.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace mavo::sim {

// How long an outside player may take over one answer, and over its exit at the end.
inline constexpr std::chrono::milliseconds DefaultPlayerTimeout{10'000};

// A seat played by an outside program: started once with `sh -c COMMAND` in a process
// group of its own, asked each of the seat's decisions as one JSON line on its standard
// input, answering with one JSON line on its standard output. Its standard error passes
// through. Any broken answer (late, malformed, illegal, several lines) throws
// std::runtime_error with a one-line message that names the seat; a termination signal
// noticed while waiting throws Terminated. Nothing of the player's group outlives this
// object.
class ExternalPlayer : public ComputerPlayer {
public:
    ExternalPlayer(const std::string& command, std::string seatName,
                   std::chrono::milliseconds timeout = DefaultPlayerTimeout);
    ~ExternalPlayer() override;
    ExternalPlayer(const ExternalPlayer&) = delete;
    ExternalPlayer& operator=(const ExternalPlayer&) = delete;

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

    // Closes the player's input and waits, within the time limit, for it to exit; then
    // ends whatever is left of its process group. Throws when it does not exit in time.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;

    int Ask(const SeatView& view, const char* ask, const char* answerKey);
    [[noreturn]] void Fail(const std::string& what);
    void SendRequest(const std::string& request, Clock::time_point deadline);
    std::string ReadLine(Clock::time_point deadline);
    // Waits until the descriptor is ready for events or the deadline passes (false).
    bool WaitFor(int descriptor, short events, Clock::time_point deadline);
    // Fails on anything the player wrote after its last answer, before the next request
    // (or after its input was closed).
    void ExpectNothingMore();
    // Whether some of the last request is still in the pipe, not yet read by the player.
    bool RequestStillUnread() const;
    std::string TimeLimit() const;
    void CloseStreams();
    // Terminates the player's whole process group, kills it after a short grace, and
    // reaps the player. Never throws.
    void EndGroup() noexcept;

    std::string seatName_;
    std::chrono::milliseconds timeout_;
    pid_t pid_ = -1; // the player's shell, the leader of its process group
    int toPlayer_ = -1;
    int fromPlayer_ = -1;
    std::string buffer_;
};

} // namespace mavo::sim
