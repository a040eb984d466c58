/*
 * Builds the JSON lines a client receives, each ended by a newline. SeatLine writes the news
 * first, leaving out members that hold their defaults, then one seat's view of the table, then
 * what a client needs to draw it. ErrorLine wraps a refusal in the same form. Nothing is kept
 * between calls, so each line stands alone and a client needs no earlier one to read it.
 */
#include "tools/server/seat_lines.h"

#include "engine/seat_view.h"
#include "tools/sim/json_string.h"
#include "tools/sim/request_line.h"

namespace mavo::server {

namespace {

// A SeatView is built for a question even when the seat is asked nothing. A null `ask` therefore
// falls back on the decision the table comes to next, and tells a lay from a trick card by the
// contract being played.
SeatView::Ask ViewQuestion(const Match& table, const AskKind* ask) {
    if (ask != nullptr)
        return *ask == AskKind::Contract ? SeatView::Ask::Contract
               : *ask == AskKind::Lay    ? SeatView::Ask::LayoutCard
                                         : SeatView::Ask::TrickCard;
    if (table.NextDecision().kind == Decision::Kind::Contract)
        return SeatView::Ask::Contract;
    return table.InLayoutContract() ? SeatView::Ask::LayoutCard : SeatView::Ask::TrickCard;
}

// Begins with a comma, so an earlier member must already be in the object. The key is not escaped
// and has to be a plain word.
void Member(std::string& line, const char* key) {
    line += ",\"";
    line += key;
    line += "\":";
}

} // namespace

const char* AskName(AskKind kind) {
    switch (kind) {
    case AskKind::Card:
        return "card";
    case AskKind::Lay:
        return "lay";
    case AskKind::Contract:
        return "contract";
    }
    // Reached only by a value outside the enum.
    return "card";
}

std::string SeatLine(const Match& table, const TableCaptions& captions, const SeatNames& names,
                     int match, int seat, const TableNews& news, const AskKind* ask) {
    std::string line;
    line.reserve(900);
    line += "{\"event\":";
    sim::AppendJsonString(line, news.event);
    if (news.by >= 0) {
        Member(line, "by");
        line += std::to_string(news.by);
    }
    if (news.card != NoCard) {
        Member(line, "card");
        line += std::to_string(news.card);
    }
    // A zero is left out, so a trick worth 0 points goes out with no "value" and a client has to
    // read its absence as 0.
    if (news.value != 0) {
        Member(line, "value");
        line += std::to_string(news.value);
    }
    if (news.number != 0) {
        Member(line, "number");
        line += std::to_string(news.number);
    }
    if (news.points != nullptr) {
        Member(line, "points");
        line += '[';
        for (int s = 0; s < SeatCount; ++s)
            line += (s > 0 ? "," : "") + std::to_string((*news.points)[s]);
        line += ']';
    }
    if (!news.notice.empty()) {
        Member(line, "notice");
        sim::AppendJsonString(line, news.notice);
    }
    if (news.reason != nullptr) {
        Member(line, "reason");
        sim::AppendJsonString(line, news.reason);
    }
    if (ask != nullptr) {
        Member(line, "ask");
        sim::AppendJsonString(line, AskName(*ask));
    }
    // Made for `seat` alone, which keeps the other hands out of the line. The legal answers come
    // from this same view, so they fit the question it was built for.
    const SeatView view(table, seat, ViewQuestion(table, ask));
    sim::AppendSeatView(line, view);
    if (ask != nullptr)
        sim::AppendLegal(line, view);
    Member(line, "match");
    line += std::to_string(match);
    Member(line, "contract_name");
    sim::AppendJsonString(line, view.Contract() == NoContract ? std::string()
                                                              : Match::GameName(view.Contract()));
    // A seat under the player's default name ("You" to that player) goes out without a
    // name: every client words it in its own language.
    Member(line, "names");
    line += '[';
    for (int s = 0; s < SeatCount; ++s) {
        if (s > 0)
            line += ',';
        sim::AppendJsonString(line, names[s] == DefaultHumanName ? std::string() : names[s]);
    }
    line += ']';
    // How many cards each seat still holds, for the backs drawn at the others' places.
    Member(line, "counts");
    line += '[';
    for (int s = 0; s < SeatCount; ++s)
        line += (s > 0 ? "," : "") + std::to_string(Match::CardCount(table.Seats[s]));
    line += ']';
    Member(line, "captions");
    line += "{\"game\":";
    sim::AppendJsonString(line, captions.ShowsGame() ? Match::GameName(captions.Game) : "");
    line += ",\"hand\":";
    sim::AppendJsonString(line, captions.ShowsHand() ? captions.HandName : "");
    // The seat whose name the hand caption says, for a client that words the name itself.
    line += ",\"hand_seat\":";
    // -1 says that no hand caption shows, since 0 is a real seat.
    line += std::to_string(captions.ShowsHand() ? captions.HandSeat : -1);
    line += "}}\n";
    return line;
}

// The text is escaped, so a refusal that itself holds quotes, such as the one for a malformed join
// line, still gives valid JSON.
std::string ErrorLine(std::string_view why) {
    std::string line = "{\"error\":";
    sim::AppendJsonString(line, why);
    line += "}\n";
    return line;
}

} // namespace mavo::server
