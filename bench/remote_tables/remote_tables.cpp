// Concurrent tables of four remote bots against one mavo-server process: the bots sit in
// this process and decide as the Classic player does (the first legal card; a contract
// drawn among the open ones), answering each ask at once. Prints the move round trip
// (a bot's answer sent to its own card shown back to it), the card-to-table time (a bot's
// answer sent to another seat of its table told of the card, so the host has shown it),
// and the server's memory.
//
//   remote_tables SERVER TABLES SECONDS [CPU [THINK_MS]]
//
// runs SERVER --tables TABLES on CPU (0 when not given) under nice 10 and measures for
// SECONDS after the first second of play; with THINK_MS each bot takes that long over
// every decision, as a friend would take some time.
#include "bench/latency_summary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

QElapsedTimer clock_;

struct Table;

struct Bot {
    Table* table = nullptr;
    int seat = -1;
    QTcpSocket socket;
    QByteArray buffer;
    qint64 answeredAt = -1; // when the last card answer went out, in ns
    std::mt19937 random;
};

struct Table {
    std::vector<std::unique_ptr<Bot>> bots;
    int joined = 0;
    std::function<void()> seated; // once all four have their seats
};

std::vector<double> roundTrips;
std::vector<double> cardToTable;
bool measuring = false;
int thinkMs = 0;

qint64 ResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// The number after the key, for the few members every line starts with.
int NumberAfter(const QByteArray& line, const char* key) {
    const qsizetype at = line.indexOf(key);
    return at < 0 ? -1 : std::atoi(line.constData() + at + std::strlen(key));
}

void OnLine(Bot& bot, const QByteArray& line) {
    if (bot.seat < 0) {
        bot.seat = NumberAfter(line, "{\"seat\":");
        if (++bot.table->joined == 4)
            bot.table->seated();
        return;
    }
    // Only an ask is read whole: the bots must cost the server's core nothing of theirs.
    if (line.startsWith("{\"event\":\"played\"")) {
        const int by = NumberAfter(line, "\"by\":");
        for (const auto& other : bot.table->bots) {
            if (other->seat != by || other->answeredAt < 0)
                continue;
            const double ms = static_cast<double>(clock_.nsecsElapsed() - other->answeredAt) / 1e6;
            if (measuring)
                (by == bot.seat ? roundTrips : cardToTable).push_back(ms);
            if (by == bot.seat)
                other->answeredAt = -1;
        }
        return;
    }
    if (!line.startsWith("{\"event\":\"ask\""))
        return;
    const QJsonObject message = QJsonDocument::fromJson(line).object();
    const QJsonArray legal = message.value(QStringLiteral("legal")).toArray();
    QByteArray answer;
    if (message.value(QStringLiteral("ask")).toString() == QStringLiteral("contract")) {
        const int pick = static_cast<int>(bot.random() % static_cast<unsigned>(legal.size()));
        answer = "{\"contract\":" + QByteArray::number(legal.at(pick).toInt()) + "}\n";
    } else {
        answer = "{\"slot\":" + QByteArray::number(legal.at(0).toInt()) + "}\n";
        bot.answeredAt = clock_.nsecsElapsed();
    }
    if (thinkMs == 0) {
        bot.socket.write(answer);
        return;
    }
    // The answer after the bot's time to think; the round trip counts from its sending.
    const bool card = bot.answeredAt >= 0;
    bot.answeredAt = -1;
    QTimer::singleShot(thinkMs, &bot.socket, [&bot, answer, card] {
        if (card)
            bot.answeredAt = clock_.nsecsElapsed();
        bot.socket.write(answer);
    });
}

void Print(const char* what, const std::vector<double>& times) {
    const mavo::bench::LatencySummary s = mavo::bench::Summarise(times);
    std::printf("%-14s n %zu  mean %.3f ms  median %.3f ms  p99 %.3f ms  max %.3f ms\n", what,
                s.count, s.mean, s.median, s.p99, s.max);
}

} // namespace

int main(int argc, char** argv) {
    // The dispatcher the server uses, for the thousands of bot sockets here too.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: remote_tables SERVER TABLES SECONDS [CPU [THINK_MS]]\n");
        return 2;
    }
    const QString server = QString::fromLocal8Bit(argv[1]);
    const int tableCount = QByteArray(argv[2]).toInt();
    const int seconds = QByteArray(argv[3]).toInt();
    const QString cpu = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("0");
    thinkMs = argc > 5 ? QByteArray(argv[5]).toInt() : 0;
    clock_.start();

    QProcess process;
    // The server's log names every seat taken and closed: nothing to measure there.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("taskset"),
                  {QStringLiteral("-c"), cpu, QStringLiteral("nice"), QStringLiteral("-n"),
                   QStringLiteral("10"), server, QStringLiteral("--port"), QStringLiteral("0"),
                   QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                   QStringLiteral("--tables"), QString::number(tableCount),
                   QStringLiteral("--matches"), QStringLiteral("100000")});
    QStringList codes;
    quint16 port = 0;
    while (port == 0 && process.waitForReadyRead(30'000)) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("code "))
                codes << QString::fromUtf8(line.mid(5));
            else if (line.startsWith("listening on "))
                port = static_cast<quint16>(line.mid(line.lastIndexOf(':') + 1).toUInt());
        }
    }
    if (port == 0 || codes.size() != tableCount) {
        std::fprintf(stderr, "remote_tables: the server did not start\n");
        return 1;
    }
    const qint64 idleKiB = ResidentKiB(process.processId());

    // One table's bots join at a time, as the server lets one address hold only a few
    // connections that have not joined yet.
    std::vector<std::unique_ptr<Table>> tables;
    std::function<void()> seatNextTable = [&] {
        if (tables.size() == static_cast<std::size_t>(tableCount))
            return;
        const QByteArray code = codes.at(static_cast<qsizetype>(tables.size())).toUtf8();
        auto table = std::make_unique<Table>();
        table->seated = [&seatNextTable] { seatNextTable(); };
        for (int seat = 0; seat < 4; ++seat) {
            auto bot = std::make_unique<Bot>();
            bot->table = table.get();
            bot->random.seed(static_cast<unsigned>(tables.size() * 4 + seat + 1));
            Bot* raw = bot.get();
            QObject::connect(&raw->socket, &QTcpSocket::readyRead, [raw] {
                raw->buffer += raw->socket.readAll();
                qsizetype newline;
                while ((newline = raw->buffer.indexOf('\n')) >= 0) {
                    const QByteArray line = raw->buffer.left(newline);
                    raw->buffer.remove(0, newline + 1);
                    OnLine(*raw, line);
                }
            });
            raw->socket.connectToHost(QStringLiteral("127.0.0.1"), port);
            raw->socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
            raw->socket.write("{\"join\":\"" + code + "\",\"name\":\"Bot\"}\n");
            table->bots.push_back(std::move(bot));
        }
        tables.push_back(std::move(table));
    };
    seatNextTable();
    QElapsedTimer seating;
    seating.start();
    while (tables.size() < static_cast<std::size_t>(tableCount) || tables.back()->joined < 4) {
        if (seating.elapsed() > 60'000) {
            std::fprintf(stderr, "remote_tables: the bots could not all join\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }

    qint64 playingKiB = -1;
    QTimer::singleShot(1000, [] { measuring = true; });
    QTimer::singleShot(1000 + seconds * 1000, [&] {
        measuring = false;
        playingKiB = ResidentKiB(process.processId());
        application.quit();
    });
    application.exec();
    process.terminate();
    process.waitForFinished(10'000);

    std::printf("tables %d, %d s measured, bots think %d ms\n", tableCount, seconds, thinkMs);
    Print("round trip", roundTrips);
    Print("card to table", cardToTable);
    std::printf("moves/s %.0f\n", static_cast<double>(roundTrips.size()) / seconds);
    std::printf("server memory: %lld KiB with its tables made, %lld KiB while they play\n",
                static_cast<long long>(idleKiB), static_cast<long long>(playingKiB));
    return 0;
}
