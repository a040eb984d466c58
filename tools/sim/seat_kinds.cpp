/*
 * Turns the text of the seat options into SeatChoice values, for four seats at once or for a
 * single one. Both parsers hand each value to ParseSeatChoice, and both report a mistake by
 * returning nothing and filling error, which stays untouched on success. A null kind marks an
 * outside program, and its command then says what to start.
 */
#include "tools/sim/seat_kinds.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace mavo::sim {

namespace {

constexpr std::string_view ExternalPrefix = "external:";

// "random, classic, casual, strong, expert, policy or external:COMMAND"
std::string KnownValues() {
    std::string known;
    for (const players::PlayerKind& kind : players::PlayerKinds())
        known.append(kind.name).append(", ");
    // Cuts the ", " left after the last name. This needs at least one kind in the registry, as
    // size() - 2 would wrap round on an empty text.
    known.resize(known.size() - 2);
    return known.append(" or external:COMMAND");
}

// A kind's name or external:COMMAND; nothing for anything else.
std::optional<SeatChoice> ParseSeatChoice(std::string_view value) {
    SeatChoice choice;
    if (const players::PlayerKind* kind = players::FindPlayerKind(value)) {
        // The size test refuses a bare "external:", which would leave no command to start.
        choice.kind = kind;
    } else if (value.starts_with(ExternalPrefix) && value.size() > ExternalPrefix.size()) {
        // Has to be set, because a new SeatChoice starts with the default kind and not with null.
        choice.kind = nullptr;
        choice.command = value.substr(ExternalPrefix.size());
    } else {
        return std::nullopt;
    }
    return choice;
}

bool SameLetters(std::string_view a, std::string_view b) {
    // The lengths are compared first, so std::equal cannot run past the end of b. The casts are
    // needed because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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
    // Empty pieces are kept: "random,,classic" gives three values, the middle one empty, and an
    // empty text gives one. The count or ParseSeatChoice then refuses them.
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
        const std::optional<SeatChoice> choice = ParseSeatChoice(value);
        if (!choice) {
            error = "--players: '" + std::string(value) + "' is not " + KnownValues();
            return std::nullopt;
        }
        seats[static_cast<std::size_t>(seat)] = *choice;
    }
    return seats;
}

std::optional<SeatAssignment> ParseSeatAssignment(std::string_view text, std::string& error) {
    // Only the first '=' divides the text, so in "2=external:run a=b,c" the command keeps its own
    // '=' and comma.
    const std::size_t equals = text.find('=');
    const std::string_view seatText = text.substr(0, equals);
    SeatAssignment assignment;
    assignment.seat = -1;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string_view name = seat == HumanSeat ? DefaultHumanName : ComputerNames[seat];
        if (seatText == std::to_string(seat) || SameLetters(seatText, name))
            assignment.seat = seat;
    }
    // Tested before equals + 1 is used, since npos + 1 is 0 and would take the whole text as the
    // value.
    if (equals == std::string_view::npos || assignment.seat < 0) {
        error = "--player needs SEAT=KIND, SEAT being 0 to 3 or You, Jack, Sandra or Ben";
        return std::nullopt;
    }
    const std::string_view value = text.substr(equals + 1);
    const std::optional<SeatChoice> choice = ParseSeatChoice(value);
    if (!choice) {
        error = "--player: '" + std::string(value) + "' is not " + KnownValues();
        return std::nullopt;
    }
    assignment.choice = *choice;
    return assignment;
}

} // namespace mavo::sim
