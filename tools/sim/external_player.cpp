#include "tools/sim/external_player.h"

#include "engine/seat_view.h"
#include "tools/sim/json_answer.h"
#include "tools/sim/request_line.h"
#include "tools/sim/termination.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace mavo::sim {

namespace {

// The longest answer line taken; anything longer is not an answer.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;
// How long a player's process group has to end after SIGTERM before it gets SIGKILL.
constexpr std::chrono::milliseconds Grace{500};
// The longest step between two looks at a process that is being waited for.
constexpr std::chrono::milliseconds Poll{20};

// Shows a little of a bad answer in the one-line error, printable characters only.
std::string Excerpt(const std::string& text) {
    std::string shown;
    for (char c : text.substr(0, 60))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return text.size() > 60 ? shown + "..." : shown;
}

} // namespace

ExternalPlayer::ExternalPlayer(const std::string& command, std::string seatName,
                               std::chrono::milliseconds timeout)
    : seatName_(std::move(seatName)), timeout_(timeout) {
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
        // The child: a process group of its own, so that everything the command starts
        // can be ended together; the signals the simulator ignores back to their
        // defaults; the pipes as its standard input and output; everything else of ours
        // closes on exec.
        ::setpgid(0, 0);
        for (const int signal : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP})
            ::signal(signal, SIG_DFL);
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
        CloseStreams();
        Fail("cannot start the player");
    }
    // Here too, so that the group exists before any signal is sent to it.
    ::setpgid(pid_, pid_);
    // Every wait on the player is a poll with a deadline.
    ::fcntl(toPlayer_, F_SETFL, ::fcntl(toPlayer_, F_GETFL) | O_NONBLOCK);
    ::fcntl(fromPlayer_, F_SETFL, ::fcntl(fromPlayer_, F_GETFL) | O_NONBLOCK);
}

ExternalPlayer::~ExternalPlayer() {
    EndGroup();
}

void ExternalPlayer::CloseStreams() {
    if (toPlayer_ >= 0)
        ::close(toPlayer_);
    if (fromPlayer_ >= 0)
        ::close(fromPlayer_);
    toPlayer_ = fromPlayer_ = -1;
}

void ExternalPlayer::Finish() {
    if (pid_ <= 0)
        return;
    ExpectNothingMore();
    // Only its input is closed: whatever it still writes until it exits was asked for by
    // nobody, and a late line must end the run rather than be lost with the pipe.
    ::close(toPlayer_);
    toPlayer_ = -1;
    // Waited for without being reaped: while the player is not reaped, its group's
    // number cannot go to another process, so the group can still be ended safely.
    const Clock::time_point deadline = Clock::now() + timeout_;
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, Poll)) {
        ExpectNothingMore();
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 &&
            errno != EINTR)
            break;
        if (info.si_pid == pid_) {
            ExpectNothingMore();
            break;
        }
        ThrowIfTerminated();
        if (Clock::now() >= deadline)
            Fail("it did not exit within " + TimeLimit() + " after its input was closed");
        if (fromPlayer_ >= 0)
            WaitFor(fromPlayer_, POLLIN, std::min(deadline, Clock::now() + pause));
        else
            std::this_thread::sleep_for(pause);
    }
    EndGroup();
}

void ExternalPlayer::EndGroup() noexcept {
    CloseStreams();
    if (pid_ <= 0)
        return;
    ::kill(-pid_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + Grace;
    bool reaped = false;
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, Poll)) {
        int status = 0;
        if (!reaped) {
            const pid_t waited = ::waitpid(pid_, &status, WNOHANG);
            reaped = waited == pid_ || (waited < 0 && errno == ECHILD);
        }
        // Once the player is reaped, the group is gone when no member is left.
        if (reaped && ::kill(-pid_, 0) != 0)
            break;
        if (Clock::now() >= deadline) {
            ::kill(-pid_, SIGKILL);
            while (!reaped && ::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(pause);
    }
    pid_ = -1;
}

void ExternalPlayer::Fail(const std::string& what) {
    throw std::runtime_error("outside player of seat " + seatName_ + ": " + what);
}

std::string ExternalPlayer::TimeLimit() const {
    std::ostringstream text;
    text << std::chrono::duration<double>(timeout_).count() << " s";
    return text.str();
}

bool ExternalPlayer::WaitFor(int descriptor, short events, Clock::time_point deadline) {
    for (;;) {
        ThrowIfTerminated();
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched[2] = {{descriptor, events, 0}, {TerminationDescriptor(), POLLIN, 0}};
        const int ready = ::poll(watched, TerminationDescriptor() >= 0 ? 2 : 1,
                                 static_cast<int>(std::min<long long>(left, 60'000)));
        if (ready < 0 && errno != EINTR)
            Fail("cannot wait for it");
        if (ready > 0 && watched[0].revents != 0)
            return true;
    }
}

void ExternalPlayer::ExpectNothingMore() {
    if (!buffer_.empty())
        Fail("more than one line for one request");
    if (fromPlayer_ < 0)
        return;
    char chunk[256];
    const ssize_t got = ::read(fromPlayer_, chunk, sizeof chunk);
    if (got > 0)
        Fail("it wrote a line when nothing was asked: '" +
             Excerpt(std::string(chunk, static_cast<std::size_t>(got))) + "'");
    // Its output closed (the player is ending): nothing more can come.
    if (got == 0) {
        ::close(fromPlayer_);
        fromPlayer_ = -1;
    }
}

bool ExternalPlayer::RequestStillUnread() const {
    int unread = 0;
    return toPlayer_ >= 0 && ::ioctl(toPlayer_, FIONREAD, &unread) == 0 && unread > 0;
}

void ExternalPlayer::SendRequest(const std::string& request, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t wrote = ::write(toPlayer_, request.data() + sent, request.size() - sent);
        if (wrote > 0) {
            sent += static_cast<std::size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0 && errno != EAGAIN)
            Fail("it closed its input or exited");
        if (!WaitFor(toPlayer_, POLLOUT, deadline))
            Fail("it took no request within " + TimeLimit());
    }
}

std::string ExternalPlayer::ReadLine(Clock::time_point deadline) {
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
        if (got > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0)
            Fail(buffer_.empty() ? "it closed its output or exited without answering"
                                 : "it closed its output in the middle of an answer");
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            Fail("cannot read its answer");
        if (!WaitFor(fromPlayer_, POLLIN, deadline))
            Fail(buffer_.empty() ? "no answer within " + TimeLimit()
                                 : "its answer did not end with a newline within " + TimeLimit());
    }
}

int ExternalPlayer::Ask(const SeatView& view, const char* ask, const char* answerKey) {
    if (toPlayer_ < 0)
        Fail("it has already been finished");
    // A line that came after the last answer belongs to no request; taken as the next
    // answer, it would blame the player for the wrong thing.
    ExpectNothingMore();
    const Clock::time_point deadline = Clock::now() + timeout_;
    SendRequest(RequestLine(view, ask), deadline);
    const std::string line = ReadLine(deadline);
    // A line that comes while the request still waits in the pipe was written before the
    // player read it: it answers nothing, whatever it says.
    if (RequestStillUnread())
        Fail("it wrote a line when nothing was asked: '" + Excerpt(line) + "'");
    if (!buffer_.empty())
        Fail("more than one line for one request");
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
