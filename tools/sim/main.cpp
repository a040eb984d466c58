// mavo-sim: plays whole matches headless on the game's own engine, writes what happened
// as a JSON Lines trace if asked, and closes with a throughput summary.
#include "history/history_failure.h"
#include "records/temporary_directory.h"
#include "tools/sim/history_observer.h"
#include "tools/sim/observer_list.h"
#include "tools/sim/option_values.h"
#include "tools/sim/records_place.h"
#include "tools/sim/run_summary.h"
#include "tools/sim/sim_fault.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/simulation.h"
#include "tools/sim/termination.h"
#include "tools/sim/trace_writer.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mavo::sim;

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int Run(const SimOptions& options) {
    std::optional<mavo::TemporaryDirectory> temporary;
    SimulationSettings settings;
    settings.seed = options.seed;
    settings.playerName = options.name;
    settings.recordsDir = PrepareRecords(options.recordsDir, temporary);
    settings.seats = options.seats;
    settings.playerTimeout = options.playerTimeout;

    std::ofstream traceFile;
    std::ostream* trace = OpenTrace(options.tracePath, traceFile);
    ObserverList observers;
    std::optional<TraceWriter> traceWriter;
    if (trace != nullptr)
        observers.Add(traceWriter.emplace(*trace));
    std::unique_ptr<mavo::history::HistoryDatabase> history;
    std::optional<HistoryObserver> historyObserver;
    if (options.historyPath) {
        history = OpenHistory(*options.historyPath);
        observers.Add(historyObserver.emplace(*history, options.name, KindsOf(options.seats)));
    }

    Simulation simulation(settings, observers);
    const auto start = std::chrono::steady_clock::now();
    try {
        for (int match = 0; match < options.matches; ++match) {
            ThrowIfTerminated();
            simulation.PlayMatch();
            // A reader that has gone away (a closed pipe) ends the run.
            if (trace != nullptr && !*trace)
                throw std::runtime_error("the trace could not be written completely");
        }
    } catch (const SimFault& fault) {
        throw std::runtime_error("engine fault with --seed " + std::to_string(options.seed) + ": " +
                                 fault.what());
    } catch (const mavo::history::HistoryFailure& failure) {
        throw std::runtime_error("the history " + *options.historyPath +
                                 " could not be written: " + failure.detail().toStdString());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    simulation.FinishPlayers();

    if (trace != nullptr && !trace->flush())
        throw std::runtime_error("the trace could not be written completely");
    const RunSummary summary{simulation.MatchesPlayed(), simulation.ContractsPlayed(),
                             simulation.TricksPlayed(), elapsed.count()};
    // The summary keeps out of a trace that goes to standard output.
    std::ostream& report = trace == &std::cout ? std::cerr : std::cout;
    report << SummaryLine(summary) << '\n';
    if (options.seatsGiven) {
        for (int seat = 0; seat < mavo::SeatCount; ++seat) {
            const std::string name =
                seat == mavo::HumanSeat ? options.name : mavo::ComputerNames[seat];
            report << SeatLine(name, options.seats[seat].KindName(), simulation.SeatRecords()[seat],
                               simulation.MatchesPlayed())
                   << '\n';
        }
    }
    // A summary that cannot be written (a full disk, /dev/full) is a failed run.
    if (!report.flush())
        throw std::runtime_error(std::string("the summary could not be written to ") +
                                 (&report == &std::cout ? "standard output" : "standard error"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe, and a file grown past the size limit, show as a failed write, so the
    // run can end in order and remove its temporary records directory.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    InstallTerminationHandlers();
    std::ios::sync_with_stdio(false);
    const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "mavo-sim: " << parsed.error << "; " << Usage << '\n';
        return ExitUsage;
    }
    if (parsed.options.showHelp) {
        std::cout << Usage << '\n' << SeatHelp << '\n';
        return std::cout.flush() ? 0 : ExitFailure;
    }
    // Qt's SQL drivers are loaded only inside an application object.
    std::optional<QCoreApplication> application;
    if (parsed.options.historyPath)
        application.emplace(argc, argv);
    try {
        return Run(parsed.options);
    } catch (const Terminated& terminated) {
        // Everything is cleaned up by now; end as the signal would have ended the run.
        std::signal(terminated.Signal(), SIG_DFL);
        std::raise(terminated.Signal());
        return ExitFailure;
    } catch (const std::exception& error) {
        std::cerr << "mavo-sim: " << error.what() << '\n';
        return ExitFailure;
    }
}
