#include "tools/sim/seat_kinds.h"

#include <vector>

namespace mavo::sim {

namespace {

constexpr std::string_view ExternalPrefix = "external:";

} // namespace

std::string_view SeatChoice::KindName() const {
    switch (kind) {
    case SeatKind::Random:
        return "random";
    case SeatKind::Classic:
        return "classic";
    case SeatKind::Strong:
        return "strong";
    case SeatKind::Policy:
        return "policy";
    case SeatKind::External:
        return "external";
    }
    return "";
}

SeatChoices DefaultSeats() {
    SeatChoices seats;
    seats[HumanSeat].kind = SeatKind::Random;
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
        if (value == "random") {
            choice.kind = SeatKind::Random;
        } else if (value == "classic") {
            choice.kind = SeatKind::Classic;
        } else if (value == "strong") {
            choice.kind = SeatKind::Strong;
        } else if (value == "policy") {
            choice.kind = SeatKind::Policy;
        } else if (value.starts_with(ExternalPrefix) && value.size() > ExternalPrefix.size()) {
            choice.kind = SeatKind::External;
            choice.command = value.substr(ExternalPrefix.size());
        } else {
            error = "--players: '" + std::string(value) +
                    "' is not random, classic, strong, policy or external:COMMAND";
            return std::nullopt;
        }
    }
    return seats;
}

} // namespace mavo::sim
