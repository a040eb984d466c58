/*
 * Turns a termination signal into a flag to test between steps and a pipe end that wakes a poll().
 */
#include "tools/sim/termination.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace mavo::sim {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
// Both ends non-blocking: the handler never waits, and nothing ever reads it empty.
int wakeUp[2] = {-1, -1};

void NoteSignal(int signal) {
    // The first signal wins: SIGINT followed by SIGTERM still reports SIGINT.
    if (receivedSignal == 0)
        receivedSignal = signal;
    if (wakeUp[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(wakeUp[1], &byte, 1);
    }
}

} // namespace

void InstallTerminationHandlers() {
    // Made before the handlers go in, so that the first signal finds the pipe ready. On failure
    // both ends are -1 and only the flag works.
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        wakeUp[0] = wakeUp[1] = -1;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

int TerminationSignal() {
    return receivedSignal;
}

int TerminationDescriptor() {
    return wakeUp[0];
}

void ThrowIfTerminated() {
    if (receivedSignal != 0)
        throw Terminated(receivedSignal);
}

} // namespace mavo::sim
