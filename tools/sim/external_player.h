#pragma once

#include "engine/players/computer_player.h"

#include <string>
#include <sys/types.h>

namespace mavo::sim {

// A seat played by an outside program: started once with `sh -c COMMAND`, asked each of
// the seat's decisions as one JSON line on its standard input, answering with one JSON
// line on its standard output. Its standard error passes through. Any broken answer
// throws std::runtime_error with a one-line message that names the seat.
class ExternalPlayer : public ComputerPlayer {
public:
    ExternalPlayer(const std::string& command, std::string seatName);
    ~ExternalPlayer() override;
    ExternalPlayer(const ExternalPlayer&) = delete;
    ExternalPlayer& operator=(const ExternalPlayer&) = delete;

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

    // Closes the player's input and waits for it to end (after a broken answer it is
    // stopped first, since it may be waiting for anything).
    void Finish();

private:
    int Ask(const SeatView& view, const char* ask, const char* answerKey);
    [[noreturn]] void Fail(const std::string& what);
    std::string ReadLine();

    std::string seatName_;
    pid_t pid_ = -1;
    int toPlayer_ = -1;
    int fromPlayer_ = -1;
    std::string buffer_;
    bool failed_ = false;
};

// The request line for a decision, exactly as the player protocol gives it.
std::string RequestLine(const SeatView& view, const char* ask);

} // namespace mavo::sim
