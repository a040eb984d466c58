/*
 * Cuts a socket's byte stream into lines and holds the client to its limits. Arriving bytes gather
 * in buffer_ until a newline completes a line, which passes the length and flood checks before it
 * is emitted. Once closing_ is set, nothing more is sent or delivered; open_ stays true until
 * Finish(), where the ways of closing meet, so that Closed comes once.
 */
#include "tools/server/line_channel.h"

#include <QTcpSocket>

namespace mavo::server {

LineChannel::LineChannel(QTcpSocket* socket, const ChannelLimits& limits, QObject* parent)
    : QObject(parent), socket_(socket), limits_(limits) {
    socket_->setParent(this);
    // One short line answers another: no waiting to gather a full segment.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    peer_ = QStringLiteral("%1:%2").arg(socket_->peerAddress().toString()).arg(socket_->peerPort());
    floodWindow_.start();
    connect(socket_, &QTcpSocket::readyRead, this, &LineChannel::ReadLines);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        Finish(closing_ ? closingReason_ : QStringLiteral("the client closed the connection"));
    });
    // An orderly close by the client also raises an error, but it is left to the disconnected
    // handler, which gives the plainer reason.
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            Close(QStringLiteral("connection error: ") + socket_->errorString());
    });
}

QString LineChannel::Address() const {
    return socket_->peerAddress().toString();
}

void LineChannel::Send(std::string_view line, bool asks) {
    if (!open_ || closing_)
        return;
    if (asks)
        ++answersOwed_;
    socket_->write(line.data(), static_cast<qint64>(line.size()));
    if (socket_->bytesToWrite() > limits_.writeLimit)
        Close(QStringLiteral("it stopped reading: more than %1 bytes wait to be sent")
                  .arg(limits_.writeLimit));
}

void LineChannel::Close(const QString& reason) {
    if (!open_)
        return;
    // Set before abort(), which can emit disconnected at once: that handler then reports this
    // reason, and the Finish() below finds nothing left to do.
    closing_ = true;
    closingReason_ = reason;
    socket_->abort();
    Finish(reason);
}

void LineChannel::CloseAfterSending(const QString& reason) {
    if (!open_ || closing_)
        return;
    closing_ = true;
    closingReason_ = reason;
    buffer_.clear();
    socket_->disconnectFromHost();
    if (socket_->state() == QAbstractSocket::UnconnectedState)
        Finish(reason);
}

void LineChannel::Finish(const QString& reason) {
    if (!open_)
        return;
    open_ = false;
    emit Closed(reason);
    // Deferred, because this can run inside a signal of the socket or inside the loop of
    // ReadLines().
    deleteLater();
}

void LineChannel::ReadLines() {
    if (!open_ || closing_) {
        socket_->readAll();
        return;
    }
    buffer_ += socket_->readAll();
    qsizetype start = 0;
    for (;;) {
        const qsizetype newline = buffer_.indexOf('\n', start);
        if (newline < 0)
            break;
        if (newline - start > limits_.maxLine) {
            Close(QStringLiteral("a line over %1 KiB").arg(limits_.maxLine / 1024));
            return;
        }
        if (floodWindow_.elapsed() >= 1000) {
            floodWindow_.restart();
            linesInWindow_ = 0;
        }
        // An owed answer is used up before the flood count grows. With floodLines 50 and one
        // answer owed, 51 lines pass within a window and the 52nd closes the channel.
        if (answersOwed_ > 0)
            --answersOwed_;
        else if (++linesInWindow_ > limits_.floodLines) {
            Close(QStringLiteral("flood: more than %1 lines in a second").arg(limits_.floodLines));
            return;
        }
        QByteArray line = buffer_.mid(start, newline - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = newline + 1;
        emit LineReceived(line);
        // The receiver may have closed the channel while handling the line.
        if (!open_ || closing_)
            return;
    }
    buffer_.remove(0, start);
    if (buffer_.size() > limits_.maxLine)
        Close(QStringLiteral("a line over %1 KiB").arg(limits_.maxLine / 1024));
}

} // namespace mavo::server
