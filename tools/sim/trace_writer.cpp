/*
 * Turns match events into lines of JSON, all built in the one buffer line_. Each event method
 * calls Begin, then Key followed by a value for each member, then End, which closes the object and
 * sends the line to the stream. Values go straight into the buffer, so a Key without a value, or a
 * missing End, would spoil the line.
 */
#include "tools/sim/trace_writer.h"

#include "tools/sim/json_string.h"

#include <charconv>

namespace mavo::sim {

namespace {

const char* KindName(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return "information";
    case MessageKind::Error:
        return "error";
    case MessageKind::Confirmation:
        return "confirmation";
    }
    // Reached only by a value that no case names.
    return "information";
}

} // namespace

void TraceWriter::Begin(const char* event) {
    line_ = "{\"e\":\"";
    line_ += event;
    line_ += '"';
}

void TraceWriter::Key(const char* key) {
    // The comma needs no condition, because Begin has already put the "e" member in front. The key
    // is not escaped, so it must hold no quote or backslash.
    line_ += ",\"";
    line_ += key;
    line_ += "\":";
}

void TraceWriter::Number(long long value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room. It writes no terminating zero; result.ptr marks the end.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    line_.append(digits, result.ptr);
}

void TraceWriter::End() {
    line_ += "}\n";
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void TraceWriter::NewCommand(int match) {
    Begin("new");
    Key("match");
    Number(match);
    End();
}

void TraceWriter::Dealt(const Hands& hands) {
    Begin("deal");
    Key("hands");
    line_ += '[';
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        // One inner array per seat, in seat order: hands of 3, 4 and 5, 6 would come out as
        // [[3,4],[5,6]].
        line_ += seat == 0 ? "[" : ",[";
        for (std::size_t slot = 0; slot < hands[seat].size(); ++slot) {
            if (slot > 0)
                line_ += ',';
            Number(hands[seat][slot]);
        }
        line_ += ']';
    }
    line_ += ']';
    End();
}

void TraceWriter::Beeped() {
    Begin("beep");
    End();
}

void TraceWriter::ContractChosen(int seat, int contract) {
    // Seat 2 choosing contract 5 gives {"e":"choose","seat":2,"game":5}.
    Begin("choose");
    Key("seat");
    Number(seat);
    Key("game");
    Number(contract);
    End();
}

void TraceWriter::Clicked(int x, int y) {
    Begin("click");
    Key("x");
    Number(x);
    Key("y");
    Number(y);
    End();
}

void TraceWriter::CardPlayed(int seat, int card) {
    Begin("play");
    Key("seat");
    Number(seat);
    Key("card");
    Number(card);
    End();
}

void TraceWriter::TrickSettled(int winner, int value) {
    Begin("trick");
    Key("winner");
    Number(winner);
    Key("value");
    Number(value);
    End();
}

void TraceWriter::Paused(int milliseconds) {
    Begin("pause");
    Key("ms");
    Number(milliseconds);
    End();
}

void TraceWriter::TableErased() {
    Begin("erase");
    End();
}

void TraceWriter::MessageShown(MessageKind kind, const std::string& text) {
    Begin("msg");
    Key("kind");
    AppendJsonString(line_, KindName(kind));
    Key("text");
    AppendJsonString(line_, text);
    End();
}

void TraceWriter::ScoresShown(const Scores& scores) {
    Begin("score");
    Key("scores");
    line_ += '[';
    for (std::size_t seat = 0; seat < scores.size(); ++seat) {
        if (seat > 0)
            line_ += ',';
        // A score carries no seat number; its position in the array tells the seat.
        Number(scores[seat]);
    }
    line_ += ']';
    End();
}

void TraceWriter::TopListShown(const std::vector<TopEntry>& entries) {
    Begin("top");
    Key("entries");
    line_ += '[';
    for (std::size_t row = 0; row < entries.size(); ++row) {
        // Each row is an inner array of name, then score; with no entries the list is [].
        line_ += row == 0 ? "[" : ",[";
        AppendJsonString(line_, entries[row].name);
        line_ += ',';
        Number(entries[row].score);
        line_ += ']';
    }
    line_ += ']';
    End();
}

} // namespace mavo::sim
