/*
 * Turns the host's byte stream into JSON objects, one to a line, and passes them on as signals.
 * Join keeps the greeting until the socket connects; the first line with a token then fixes the
 * seat. Both handlers for a lost connection share ended_, so Ended is emitted at most once.
 */
#include "ui/friend_connection.h"

#include <QJsonDocument>
#include <QTcpSocket>

namespace mavo {

namespace {

// The longest line a host sends is a few KiB; anything far longer is no host of ours.
constexpr qsizetype MaxLine = 64 * 1024;

} // namespace

FriendConnection::FriendConnection(QObject* parent)
    : QObject(parent), socket_(new QTcpSocket(this)) {
    connect(socket_, &QTcpSocket::connected, this, [this] {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket_->write(joinLine_);
    });
    connect(socket_, &QTcpSocket::readyRead, this, &FriendConnection::ReadLines);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (!ended_) {
            ended_ = true;
            emit Ended(tr("The connection to the host has ended."));
        }
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // An error while still connected is left to the disconnected handler.
        if (ended_ || socket_->state() == QAbstractSocket::ConnectedState)
            return;
        ended_ = true;
        emit Ended(tr("The host cannot be reached: %1").arg(socket_->errorString()));
    });
}

void FriendConnection::Join(const QString& host, quint16 port, const QString& code,
                            const QString& name) {
    QJsonObject join{{QStringLiteral("join"), code}, {QStringLiteral("name"), name}};
    // Compact JSON escapes newlines inside strings, so the one added here ends the message.
    joinLine_ = QJsonDocument(join).toJson(QJsonDocument::Compact) + '\n';
    socket_->connectToHost(host, port);
}

void FriendConnection::Answer(const char* key, int value) {
    // The key goes in unescaped: "slot" and 3 give {"slot":3}.
    socket_->write("{\"" + QByteArray(key) + "\":" + QByteArray::number(value) + "}\n");
}

void FriendConnection::ReadLines() {
    buffer_ += socket_->readAll();
    qsizetype newline;
    while ((newline = buffer_.indexOf('\n')) >= 0) {
        // Text that is no JSON object becomes an empty object and is dropped below.
        const QJsonObject line = QJsonDocument::fromJson(buffer_.left(newline)).object();
        buffer_.remove(0, newline + 1);
        if (line.contains(QStringLiteral("error"))) {
            emit Refused(line.value(QStringLiteral("error")).toString());
        } else if (seat_ < 0 && line.contains(QStringLiteral("token"))) {
            seat_ = line.value(QStringLiteral("seat")).toInt();
            emit Joined(seat_);
        } else if (!line.isEmpty()) {
            emit Line(line);
        }
    }
    // Whole lines are gone by now, so only an unfinished one counts; abort leads to Ended through
    // disconnected.
    if (buffer_.size() > MaxLine)
        socket_->abort();
}

} // namespace mavo
