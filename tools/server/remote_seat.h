#pragma once

#include "engine/players/computer_player.h"

#include <optional>

namespace mavo::server {

// The player at a friend's seat: the friend's answer once it has come, and the seat's
// stand-in (a computer player) when the friend has not come back in time.
class RemoteSeat : public ComputerPlayer {
public:
    explicit RemoteSeat(ComputerPlayer& standIn) : standIn_(standIn) {}

    // The friend's answer to the decision under way, checked against the rules.
    void Give(int answer) { answer_ = answer; }
    bool HasAnswer() const { return answer_.has_value(); }

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    // The given answer, used once; without one, the stand-in's.
    template <typename Ask> int Take(Ask standInsAnswer);

    ComputerPlayer& standIn_;
    std::optional<int> answer_;
};

} // namespace mavo::server
