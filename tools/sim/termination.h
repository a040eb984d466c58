#pragma once

#include <exception>

namespace mavo::sim {

// SIGINT, SIGTERM and SIGHUP end a run in order rather than on the spot: the handler only
// notes the signal, and the run unwinds at its next wait or its next match, so that the
// outside players' process groups are ended and the temporary records directory goes.
void InstallTerminationHandlers();

// The signal that asked the run to end, or 0.
int TerminationSignal();
// Becomes readable once a termination signal has come, for poll().
int TerminationDescriptor();

// Thrown where a run notices that it has been asked to end.
class Terminated : public std::exception {
public:
    explicit Terminated(int signal) : signal_(signal) {}
    const char* what() const noexcept override { return "terminated by a signal"; }
    int Signal() const { return signal_; }

private:
    int signal_;
};

// Throws Terminated once a termination signal has come.
void ThrowIfTerminated();

} // namespace mavo::sim
