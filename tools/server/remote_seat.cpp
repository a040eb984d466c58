#include "tools/server/remote_seat.h"

namespace mavo::server {

template <typename Ask> int RemoteSeat::Take(Ask standInsAnswer) {
    if (!answer_)
        return standInsAnswer();
    const int answer = *answer_;
    // Cleared on use; otherwise the next decision would get the same answer.
    answer_.reset();
    return answer;
}

int RemoteSeat::TrickCard(const SeatView& view) {
    return Take([&] { return standIn_.TrickCard(view); });
}

int RemoteSeat::LayoutCard(const SeatView& view) {
    return Take([&] { return standIn_.LayoutCard(view); });
}

int RemoteSeat::Contract(const SeatView& view) {
    return Take([&] { return standIn_.Contract(view); });
}

} // namespace mavo::server
