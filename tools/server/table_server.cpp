/*
 * Accepts connections, encrypted or plain, and brings each client to a table by its first line.
 * Welcome wraps a socket in a LineChannel, counts it against its address and starts the join
 * timer. OnJoinLine then checks the line's form, the address's record of wrong codes and the code
 * itself, and hands the channel to the matching table. Every refusal goes through Refuse, which
 * logs it, answers the client and closes. After the first line the server no longer reads the
 * channel.
 */
#include "tools/server/table_server.h"

#include "tools/server/join_code.h"
#include "tools/server/remote_table.h"
#include "tools/server/seat_lines.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTimer>

#include <iostream>
#include <utility>

namespace mavo::server {

namespace {

constexpr int MaxNameCharacters = 32;

// The friend's name as the others see it: printable, trimmed, at most 32 characters.
QString CleanName(const QString& name) {
    QString clean;
    for (const QChar c : name) {
        if (c.isPrint())
            clean += c;
    }
    // Trimmed before it is cut, so leading blanks do not use up the 32 characters. A name with
    // nothing printable left becomes "Friend".
    clean = clean.trimmed().left(MaxNameCharacters);
    return clean.isEmpty() ? QStringLiteral("Friend") : clean;
}

} // namespace

TableServer::TableServer(std::vector<RemoteTable*> tables, const ChannelLimits& limits,
                         std::chrono::milliseconds joinTimeout, std::optional<Tls> tls,
                         QObject* parent)
    : QTcpServer(parent), tables_(std::move(tables)), limits_(limits), joinTimeout_(joinTimeout),
      tls_(std::move(tls)) {
    connect(this, &QTcpServer::newConnection, this, &TableServer::Welcome);
}

// Qt calls this for each accepted connection. The base class would make a plain QTcpSocket, so
// with TLS the socket has to be made and queued here.
void TableServer::incomingConnection(qintptr descriptor) {
    if (!tls_) {
        QTcpServer::incomingConnection(descriptor);
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        // Not yet queued, so nothing else would delete it before the server itself goes.
        delete socket;
        return;
    }
    // The certificate and key have to be set before the handshake starts. VerifyNone means that
    // clients are not asked for a certificate of their own.
    socket->setLocalCertificate(tls_->certificate);
    socket->setPrivateKey(tls_->key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->startServerEncryption();
    // Queued while the handshake is still to come; it runs on the event loop, and the join timer
    // may already be ticking.
    addPendingConnection(socket);
}

void TableServer::Welcome() {
    // Empties the queue, as several connections may be pending by the time the signal is handled.
    while (QTcpSocket* socket = nextPendingConnection()) {
        auto* channel = new LineChannel(socket, limits_, this);
        const QString address = channel->Address();
        // Tested before this connection is counted, so a refused one never raises the count and
        // needs no uncounting.
        if (waiting_.value(address) >= MaxWaitingPerAddress) {
            Refuse(channel, "too many connections from your address wait to join",
                   QStringLiteral("its address holds too many connections that have not joined"));
            continue;
        }
        ++waiting_[address];
        // Counted until the join line comes or the connection ends before it.
        auto counted = std::make_shared<bool>(true);
        // Runs both on the join line and on the close, and a client that joined goes through both.
        // The shared flag lets only the first call lower the count. An entry that reaches zero is
        // removed, so the map holds only addresses with someone waiting.
        const auto uncount = [this, address, counted] {
            if (!*counted)
                return;
            *counted = false;
            if (--waiting_[address] <= 0)
                waiting_.remove(address);
        };
        // A child of the channel, so it goes when the channel does.
        auto* joinTimer = new QTimer(channel);
        joinTimer->setSingleShot(true);
        connect(joinTimer, &QTimer::timeout, channel, [this, channel] {
            Refuse(channel, "no join line in time",
                   QStringLiteral("no join line within %1 ms").arg(joinTimeout_.count()));
        });
        joinTimer->start(joinTimeout_);
        // Only the first line is the join line; after it the table reads the channel.
        auto joined = std::make_shared<QMetaObject::Connection>();
        *joined = connect(channel, &LineChannel::LineReceived, this,
                          [this, channel, joinTimer, joined, uncount](const QByteArray& line) {
                              // The handler needs the connection it was itself made by, hence the
                              // shared holder filled in after connect returns. Disconnecting also
                              // makes the holder test false, which tells the Closed handler that a
                              // join line did come.
                              disconnect(*joined);
                              joinTimer->stop();
                              uncount();
                              OnJoinLine(channel, line);
                          });
        connect(channel, &LineChannel::Closed, this,
                [channel, joined, uncount](const QString& reason) {
                    uncount();
                    // A client that closes before it has a seat is only logged here; a seated one
                    // by its table.
                    if (*joined)
                        std::cerr << "mavo-server: client " << channel->Peer().toStdString()
                                  << " closed before joining: " << reason.toStdString() << '\n';
                });
    }
}

// `why` goes to the client and `reason` to the log. The answer is sent first, and the channel
// closes only after sending it.
void TableServer::Refuse(LineChannel* channel, const std::string& why, const QString& reason) {
    std::cerr << "mavo-server: client " << channel->Peer().toStdString()
              << " refused: " << reason.toStdString() << '\n';
    channel->Send(ErrorLine(why));
    channel->CloseAfterSending(reason);
}

void TableServer::OnJoinLine(LineChannel* channel, const QByteArray& line) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    const QJsonObject join = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        !join.value(QStringLiteral("join")).isString() ||
        !join.value(QStringLiteral("name")).isString()) {
        Refuse(channel, "the first line must be {\"join\":\"CODE\",\"name\":\"NAME\"}",
               QStringLiteral("malformed join line"));
        return;
    }
    const QString address = channel->Address();
    // Asked before the code is looked at, so even the right code is refused while the address has
    // to wait.
    if (wrongCodes_.MustWait(address)) {
        Refuse(channel, "too many wrong codes from your address: wait a minute",
               QStringLiteral("its address gave too many wrong codes"));
        return;
    }
    const QString code = NormalizedCode(join.value(QStringLiteral("join")).toString());
    RemoteTable* table = nullptr;
    for (RemoteTable* candidate : tables_) {
        if (NormalizedCode(candidate->Code()) == code)
            table = candidate;
    }
    if (table == nullptr) {
        // Only a code that matches no table counts; a malformed line or a table's own refusal does
        // not.
        wrongCodes_.CountWrong(address);
        Refuse(channel, "wrong code", QStringLiteral("wrong code"));
        return;
    }
    // Optional: a missing token reads as an empty string.
    const QString token = join.value(QStringLiteral("token")).toString();
    const std::string refused =
        table->Join(channel, CleanName(join.value(QStringLiteral("name")).toString()), token);
    if (!refused.empty())
        Refuse(channel, refused, QString::fromStdString(refused));
}

} // namespace mavo::server
