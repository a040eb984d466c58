#include "tools/sim/external_player.h"

#include "engine/seat_view.h"
#include "tools/sim/json_answer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace mavo::sim {

namespace {

// The longest answer line taken; anything longer is not an answer.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;

void AppendBools(std::string& out, const bool* values, int count) {
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += values[i] ? "true" : "false";
    }
    out += ']';
}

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

// Shows a little of a bad answer in the one-line error, printable characters only.
std::string Excerpt(const std::string& text) {
    std::string shown;
    for (char c : text.substr(0, 60))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return text.size() > 60 ? shown + "..." : shown;
}

} // namespace

std::string RequestLine(const SeatView& view, const char* ask) {
    const bool choosing = view.Question() == SeatView::Ask::Contract;
    std::string line = "{\"ask\":\"";
    line += ask;
    line += '"';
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
    line += std::to_string(view.GamesPlayed() + (choosing ? 0 : 1));
    const SeatView::Choices legal = view.Legal();
    member("legal");
    AppendInts(line, std::span<const int>(legal.values.data(), legal.count));
    line += "}\n";
    return line;
}

ExternalPlayer::ExternalPlayer(const std::string& command, std::string seatName)
    : seatName_(std::move(seatName)) {
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0)
        Fail("cannot make a pipe");
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        Fail("cannot make a pipe");
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        // The child: the pipes become its standard input and output; everything else of
        // ours closes on exec.
        ::signal(SIGPIPE, SIG_DFL);
        if (::dup2(input[0], STDIN_FILENO) < 0 || ::dup2(output[1], STDOUT_FILENO) < 0)
            ::_exit(127);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    toPlayer_ = input[1];
    fromPlayer_ = output[0];
    if (pid_ < 0) {
        ::close(toPlayer_);
        ::close(fromPlayer_);
        toPlayer_ = fromPlayer_ = -1;
        Fail("cannot start the player");
    }
}

ExternalPlayer::~ExternalPlayer() {
    Finish();
}

void ExternalPlayer::Finish() {
    if (toPlayer_ >= 0)
        ::close(toPlayer_);
    if (fromPlayer_ >= 0)
        ::close(fromPlayer_);
    toPlayer_ = fromPlayer_ = -1;
    if (pid_ > 0) {
        if (failed_)
            ::kill(pid_, SIGTERM);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
}

void ExternalPlayer::Fail(const std::string& what) {
    failed_ = true;
    throw std::runtime_error("outside player of seat " + seatName_ + ": " + what);
}

std::string ExternalPlayer::ReadLine() {
    for (;;) {
        const std::size_t newline = buffer_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffer_.substr(0, newline);
            buffer_.erase(0, newline + 1);
            return line;
        }
        if (buffer_.size() > MaxAnswerBytes)
            Fail("the answer is longer than " + std::to_string(MaxAnswerBytes) + " bytes");
        char chunk[4096];
        const ssize_t got = ::read(fromPlayer_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read its answer");
        if (got == 0)
            Fail(buffer_.empty() ? "it closed its output or exited without answering"
                                 : "it closed its output in the middle of an answer");
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

int ExternalPlayer::Ask(const SeatView& view, const char* ask, const char* answerKey) {
    if (toPlayer_ < 0)
        Fail("it has already been finished");
    const std::string request = RequestLine(view, ask);
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t wrote = ::write(toPlayer_, request.data() + sent, request.size() - sent);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            Fail("it closed its input or exited");
        sent += static_cast<std::size_t>(wrote);
    }
    const std::string line = ReadLine();
    std::string error;
    const std::optional<long long> value = ParseAnswerMember(line, answerKey, error);
    if (!value)
        Fail(error + ": '" + Excerpt(line) + "'");
    const SeatView::Choices legal = view.Legal();
    const auto end = legal.values.begin() + legal.count;
    if (std::find(legal.values.begin(), end, *value) == end)
        Fail(std::string("its ") + answerKey + " " + std::to_string(*value) +
             " is not one of the legal ones");
    return static_cast<int>(*value);
}

int ExternalPlayer::TrickCard(const SeatView& view) {
    return Ask(view, "card", "slot");
}

int ExternalPlayer::LayoutCard(const SeatView& view) {
    return Ask(view, "lay", "slot");
}

int ExternalPlayer::Contract(const SeatView& view) {
    return Ask(view, "contract", "contract");
}

} // namespace mavo::sim
