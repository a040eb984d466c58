// mavo-server: a table (or several) over the network: friends take the remote seats with
// a join code, computer players the others; the matches are played as mavo-sim plays
// them, with the same trace, history and closing summary.
#include "records/temporary_directory.h"
#include "tools/server/join_code.h"
#include "tools/server/remote_table.h"
#include "tools/server/server_options.h"
#include "tools/server/table_server.h"
#include "tools/sim/history_observer.h"
#include "tools/sim/observer_list.h"
#include "tools/sim/option_values.h"
#include "tools/sim/records_place.h"
#include "tools/sim/run_summary.h"
#include "tools/sim/trace_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QSslSocket>

#include <chrono>
#include <csignal>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace mavo;
using namespace mavo::server;

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// SIGINT and SIGTERM end the tables in order, each friend told that the host closed.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where little beyond write() is allowed, so it only sends a byte that
// wakes the notifier in the event loop.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Throws when the file cannot be opened, so a wrong path is reported as such and not as a file
// without PEM data.
QByteArray ReadWhole(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    return file.readAll();
}

// Returns nothing when no certificate is named. When one is, tlsKey must be set too, since it is
// read without a check.
std::optional<TableServer::Tls> LoadTls(const ServerOptions& options) {
    if (!options.tlsCert)
        return std::nullopt;
    if (!QSslSocket::supportsSsl())
        throw std::runtime_error("TLS is not available on this system");
    TableServer::Tls tls;
    tls.certificate = QSslCertificate(ReadWhole(*options.tlsCert), QSsl::Pem);
    if (tls.certificate.isNull())
        throw std::runtime_error(*options.tlsCert + " holds no PEM certificate");
    const QByteArray key = ReadWhole(*options.tlsKey);
    // QSslKey has to be told the algorithm, so the same bytes are tried as each kind in turn, and
    // the first that gives a key is kept.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        tls.key = QSslKey(key, algorithm, QSsl::Pem);
        if (!tls.key.isNull())
            break;
    }
    if (tls.key.isNull())
        throw std::runtime_error(*options.tlsKey + " holds no PEM private key");
    return tls;
}

// The order of the locals matters: they are destroyed in reverse, so the server goes before the
// tables it points to, and the tables go before the observers, the history and the records
// directory they were given. Failures leave by exception, which main() turns into an exit status.
int Run(QCoreApplication& application, const ServerOptions& options) {
    std::optional<TemporaryDirectory> temporary;
    const std::string recordsDir = sim::PrepareRecords(std::nullopt, temporary);

    std::ofstream traceFile;
    std::ostream* trace = sim::OpenTrace(options.tracePath, traceFile);
    sim::ObserverList observers;
    std::optional<sim::TraceWriter> traceWriter;
    if (trace != nullptr)
        observers.Add(traceWriter.emplace(*trace));
    std::unique_ptr<history::HistoryDatabase> history;
    std::optional<sim::HistoryObserver> historyObserver;
    if (options.historyPath) {
        history = sim::OpenHistory(*options.historyPath);
        history::SeatKinds kinds = sim::KindsOf(options.seats);
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (options.remote[seat])
                kinds[seat] = "remote";
        }
        observers.Add(historyObserver.emplace(*history, DefaultHumanName, kinds));
    }

    // One setup serves all the tables, so they share the seed setting and the observer list.
    TableSetup setup;
    setup.seed = options.seed;
    setup.matches = options.matches;
    setup.seats = options.seats;
    setup.remote = options.remote;
    setup.takeover = options.takeover;
    setup.recordsDir = recordsDir;
    setup.observer = &observers;

    // tables owns the objects; doors holds plain pointers to the same tables for the server and
    // stays valid because tables is not changed after the loop.
    std::vector<std::unique_ptr<RemoteTable>> tables;
    std::vector<RemoteTable*> doors;
    int open = options.tables;
    std::string failure;
    for (int k = 0; k < options.tables; ++k) {
        // A code from the options is used for each table made here; otherwise each table draws its
        // own.
        const QString code = options.code ? QString::fromStdString(*options.code) : NewJoinCode();
        tables.push_back(std::make_unique<RemoteTable>(setup, code));
        RemoteTable* table = tables.back().get();
        doors.push_back(table);
        // open counts the tables still running, and the last one to finish ends the program. The
        // quit is posted, so the table's current call, which may still emit Failed, returns first.
        QObject::connect(table, &RemoteTable::Finished, &application, [&open, &application] {
            if (--open == 0)
                QTimer::singleShot(0, &application, [&application] { application.quit(); });
        });
        // Only the first failure is kept; it is thrown once the event loop has ended.
        QObject::connect(table, &RemoteTable::Failed, &application, [&failure](const QString& why) {
            if (failure.empty())
                failure = why.toStdString();
        });
    }

    ChannelLimits limits;
    limits.floodLines = options.floodLines;
    limits.writeLimit = options.writeLimit;
    TableServer server(doors, limits, options.joinTimeout, LoadTls(options));
    const QHostAddress address = options.listen.empty()
                                     ? QHostAddress(QHostAddress::Any)
                                     : QHostAddress(QString::fromStdString(options.listen));
    // QHostAddress reads only literal addresses, so a host name such as "localhost" ends here too.
    if (address.isNull())
        throw std::runtime_error("--listen: '" + options.listen + "' is not an IP address");
    if (!server.listen(address, static_cast<quint16>(options.port)))
        throw std::runtime_error("cannot listen on " + options.listen + ":" +
                                 std::to_string(options.port) + ": " +
                                 server.errorString().toStdString());

    // The pair must exist before the handlers are installed below, because OnSignal() writes to
    // signalPipe[1], which is -1 until then.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        throw std::runtime_error("cannot watch for signals");
    // The closing runs here, in the event loop, where sending, logging and allocating are allowed.
    // A repeated signal does no harm: Close() returns at once for a table that has ended.
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &application, [&tables] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        for (auto& table : tables)
            table->Close("The host has closed the table.");
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The codes first, so that whoever waits for the listening line knows them by then.
    std::ostream& out = trace == &std::cout ? std::cerr : std::cout;
    for (const RemoteTable* table : doors)
        out << "code " << table->Code().toStdString() << '\n';
    // Every interface (both protocols) is shown as IPv4's "any" address, as servers print it.
    const QString shownAddress = options.listen.empty()
                                     ? QHostAddress(QHostAddress::AnyIPv4).toString()
                                     : server.serverAddress().toString();
    // The port comes from the server and not from the options, so that port 0 shows the one the
    // system picked. The flush lets a waiting program read the line before the event loop starts.
    out << "listening on " << shownAddress.toStdString() << ':' << server.serverPort() << std::endl;

    const auto start = std::chrono::steady_clock::now();
    // Returns when the last table has finished, whether its matches are over, the host closed it
    // or it failed.
    application.exec();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    server.close();
    // A friend's seat cannot be played again from the history: a match the host cut short
    // is abandoned rather than left to be continued.
    if (historyObserver)
        historyObserver->AbandonMatchInPlay();
    // Thrown only after the match in play has been abandoned, so a failed run leaves no match to
    // be continued either.
    if (!failure.empty())
        throw std::runtime_error(failure);
    // Buffered output can fail as late as the final flush, for example on a full disk.
    if (trace != nullptr && !trace->flush())
        throw std::runtime_error("the trace could not be written completely");

    sim::RunSummary summary;
    summary.seconds = elapsed.count();
    for (const auto& table : tables) {
        summary.matches += table->Played().MatchesPlayed();
        summary.contracts += table->Played().ContractsPlayed();
        summary.tricks += table->Played().TricksPlayed();
    }
    out << sim::SummaryLine(summary) << '\n';
    // Seat results are shown for a single table only: with several, the same seat number stands
    // for different players.
    if (options.seatsGiven && tables.size() == 1) {
        const sim::Simulation& played = tables.front()->Played();
        for (int seat = 0; seat < SeatCount; ++seat) {
            const std::string_view kind =
                options.remote[seat] ? "remote" : options.seats[seat].KindName();
            out << sim::SeatLine(seat == HumanSeat ? DefaultHumanName : ComputerNames[seat], kind,
                                 played.SeatRecords()[seat], played.MatchesPlayed())
                << '\n';
        }
    }
    if (!out.flush())
        throw std::runtime_error("the summary could not be written");
    return 0;
}

} // namespace

// The exit status is 0 for a complete run or for help, 2 for bad arguments and 1 for anything that
// fails later.
int main(int argc, char** argv) {
    // Writing to a closed pipe or connection then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Every table holds four connections: take all the descriptors the system allows.
    rlimit files{};
    // The soft limit is raised to the hard one, which needs no privilege. A failure is ignored,
    // and the old limit stays in force.
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    const ParsedServerOptions parsed =
        ParseServerOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    // Looked at before the error, so a request for help is answered even when other arguments are
    // wrong.
    if (parsed.options.showHelp) {
        std::cout << Usage << '\n';
        return std::cout.flush() ? 0 : ExitFailure;
    }
    if (!parsed.error.empty()) {
        std::cerr << "mavo-server: " << parsed.error << "; " << Usage << '\n';
        return ExitUsage;
    }
    // Qt's own poll dispatcher serves thousands of sockets with less bookkeeping per
    // event than GLib's, which registers and drops a source for every write.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // Created after QT_NO_GLIB is set, because the event dispatcher is chosen when the application
    // is constructed.
    QCoreApplication application(argc, argv);
    try {
        return Run(application, parsed.options);
    } catch (const std::exception& error) {
        std::cerr << "mavo-server: " << error.what() << '\n';
        return ExitFailure;
    }
}
