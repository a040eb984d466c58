#pragma once

#include <string>

namespace mavo {
class SeatView;
}

namespace mavo::sim {

// The request line for a decision, exactly as the player protocol gives it.
std::string RequestLine(const SeatView& view, const char* ask);

// The members of a request that tell what the seat sees, "seat" to "games_played", each
// after a comma, for a line that holds more than a request (a remote table's).
void AppendSeatView(std::string& line, const SeatView& view);
// The request's "legal" member, after a comma.
void AppendLegal(std::string& line, const SeatView& view);

} // namespace mavo::sim
