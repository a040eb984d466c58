#include "tools/sim/seat_kinds.h"

#include <vector>

namespace mavo::sim {

namespace {

constexpr std::string_view ExternalPrefix = "external:";

// "random, classic, strong, policy or external:COMMAND"
std::string KnownValues() {
    std::string known;
    for (const players::PlayerKind& kind : players::PlayerKinds())
        known.append(kind.name).append(", ");
    known.resize(known.size() - 2);
    return known.append(" or external:COMMAND");
}

} // namespace

std::string_view SeatChoice::KindName() const {
    return kind != nullptr ? kind->name : "external";
}

SeatChoices DefaultSeats() {
    SeatChoices seats;
    seats[HumanSeat].kind = players::FindPlayerKind("random");
    return seats;
}

std::optional<SeatChoices> ParseSeats(std::string_view text, std::string& error) {
    std::vector<std::string_view> values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        values.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (values.size() != SeatCount) {
        error = "--players needs four values, one for each seat, separated by commas";
        return std::nullopt;
    }
    SeatChoices seats;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string_view value = values[static_cast<std::size_t>(seat)];
        SeatChoice& choice = seats[static_cast<std::size_t>(seat)];
        if (const players::PlayerKind* kind = players::FindPlayerKind(value)) {
            choice.kind = kind;
        } else if (value.starts_with(ExternalPrefix) && value.size() > ExternalPrefix.size()) {
            choice.kind = nullptr;
            choice.command = value.substr(ExternalPrefix.size());
        } else {
            error = "--players: '" + std::string(value) + "' is not " + KnownValues();
            return std::nullopt;
        }
    }
    return seats;
}

} // namespace mavo::sim
