#pragma once

#include "engine/cards.h"
#include "engine/match/match.h"
#include "engine/table_captions.h"

#include <array>
#include <cstdint>
#include <string>

namespace mavo::server {

// The remote table protocol's version, in the join answer.
inline constexpr int ProtocolVersion = 1;

using SeatNames = std::array<std::string, SeatCount>;

// What happened just before a line: the same for every seat.
struct TableNews {
    const char* event = "table";
    int by = -1;        // the seat it is about
    int card = NoCard;  // "played": the card, now on the table for everyone
    int value = 0;      // "trick": its points
    std::string notice; // "notice": the box's text in the game's English
    // "closed": why, as a word a client puts in its own language: "over" (the last match
    // has ended), "host" (the host closed the table) or "stopped" (a fault stopped it).
    const char* reason = nullptr;
    // "contract_ended": the contract's number in the match (1..32), and each seat's points
    // in it.
    int number = 0;
    const std::array<std::int32_t, SeatCount>* points = nullptr;
};

// What the kind of decision asked is called in the outside-player protocol.
enum class AskKind { Card, Lay, Contract };
const char* AskName(AskKind kind);

// One line to a seat: what happened, and the table as that seat sees it (the members of
// an outside player's request, its own hand and nothing of another's), with what a table
// needs to be drawn; with `ask` and `legal` when the seat's decision is wanted.
std::string SeatLine(const Match& table, const TableCaptions& captions, const SeatNames& names,
                     int match, int seat, const TableNews& news, const AskKind* ask = nullptr);

// {"error":"..."} as a line.
std::string ErrorLine(std::string_view why);

} // namespace mavo::server
