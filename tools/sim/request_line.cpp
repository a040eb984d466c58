/*
 * Writes what a seat sees as one line of JSON, appended piece by piece to a single string.
 * RequestLine opens the object with the question, has AppendSeatView and AppendLegal add their
 * members, and closes it. Those members each bring a leading comma, so the line must already hold
 * a first member when they are added.
 */
#include "tools/sim/request_line.h"

#include "engine/seat_view.h"

#include <array>
#include <cstdint>
#include <span>

namespace mavo::sim {

namespace {

void AppendBools(std::string& out, const bool* values, int count) {
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += values[i] ? "true" : "false";
    }
    out += ']';
}

// Puts the comma before every value but the first, so an empty container gives "[]".
template <typename Container> void AppendInts(std::string& out, const Container& values) {
    out += '[';
    bool first = true;
    for (const auto value : values) {
        if (!first)
            out += ',';
        first = false;
        out += std::to_string(value);
    }
    out += ']';
}

} // namespace

void AppendSeatView(std::string& line, const SeatView& view) {
    const bool choosing = view.Question() == SeatView::Ask::Contract;
    // Starts a member, whose value the caller must append next. The key goes in unescaped, so it
    // has to be a plain literal.
    auto member = [&line](const char* key) {
        line += ",\"";
        line += key;
        line += "\":";
    };
    member("seat");
    line += std::to_string(view.Seat());
    member("contract");
    line += std::to_string(view.Contract());
    member("chooser");
    line += std::to_string(view.Chooser());
    member("leader");
    line += std::to_string(view.Leader());
    member("hand");
    AppendInts(line, view.Hand());
    member("trick");
    AppendInts(line, view.Trick());
    member("played");
    // Each played card becomes a pair of seat and card: card 17 from seat 2 is written as [2,17].
    line += '[';
    bool first = true;
    for (const PlayedCard& played : view.Played()) {
        if (!first)
            line += ',';
        first = false;
        AppendInts(line, std::array<int, 2>{played.seat, played.card});
    }
    line += ']';
    member("laid");
    AppendBools(line, view.Laid().data(), DeckSize);
    member("scores");
    std::array<std::int32_t, SeatCount> scores{};
    for (int seat = 0; seat < SeatCount; ++seat)
        scores[seat] = view.Score(seat);
    AppendInts(line, scores);
    member("chosen");
    // One row per seat with one flag per contract, so a reader finds seat 2, contract 5 at
    // chosen[2][5].
    line += '[';
    for (int seat = 0; seat < SeatCount; ++seat) {
        std::array<bool, ContractCount> row{};
        for (int contract = 0; contract < ContractCount; ++contract)
            row[contract] = view.Chosen(seat, contract);
        if (seat > 0)
            line += ',';
        AppendBools(line, row.data(), ContractCount);
    }
    line += ']';
    // Contracts started: while one is being chosen it has not started yet.
    member("games_played");
    // With GamesPlayed() at 5, a contract question says 5 and any other question says 6.
    line += std::to_string(view.GamesPlayed() + (choosing ? 0 : 1));
}

void AppendLegal(std::string& line, const SeatView& view) {
    const SeatView::Choices legal = view.Legal();
    line += ",\"legal\":";
    // Only the first count values belong to the answer. The span points into the local copy, so
    // that copy must stay alive until the call is done.
    AppendInts(line, std::span<const int>(legal.values.data(), legal.count));
}

std::string RequestLine(const SeatView& view, const char* ask) {
    std::string line = "{\"ask\":\"";
    line += ask;
    line += '"';
    AppendSeatView(line, view);
    AppendLegal(line, view);
    // The newline ends the request; a reader that takes whole lines waits for it.
    line += "}\n";
    return line;
}

} // namespace mavo::sim
