#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <string_view>

class QTcpSocket;

namespace mavo::server {

// What a client may do before it is closed.
struct ChannelLimits {
    // The longest line taken, without its newline.
    std::int64_t maxLine = 64 * 1024;
    // The most lines within one second beyond the answers asked for.
    int floodLines = 50;
    // The most bytes waiting to be sent, for a client that has stopped reading.
    std::int64_t writeLimit = 1 << 20;
};

// One client's connection as lines of text: every line it sends comes as LineReceived,
// without its newline; Send writes one line. A client that breaks the limits is closed
// with the reason, as is one whose connection ends or fails; Closed comes once, after
// which the channel sends and receives nothing. The channel owns its socket.
class LineChannel : public QObject {
    Q_OBJECT
public:
    LineChannel(QTcpSocket* socket, const ChannelLimits& limits, QObject* parent = nullptr);

    // Sends the line (which ends in a newline); `asks`: the line asks for one line back,
    // which does not count towards a flood.
    void Send(std::string_view line, bool asks = false);
    // Closes at once, dropping whatever waits to be sent.
    void Close(const QString& reason);
    // Closes once everything sent so far has gone out.
    void CloseAfterSending(const QString& reason);
    bool IsOpen() const { return open_; }
    // The client's address and port, for the log.
    const QString& Peer() const { return peer_; }
    QString Address() const;

signals:
    void LineReceived(const QByteArray& line);
    void Closed(const QString& reason);

private:
    void ReadLines();
    void Finish(const QString& reason);

    QTcpSocket* socket_;
    ChannelLimits limits_;
    QString peer_;
    QByteArray buffer_;
    QElapsedTimer floodWindow_;
    int linesInWindow_ = 0;
    int answersOwed_ = 0;
    bool open_ = true;
    bool closing_ = false;
    QString closingReason_;
};

} // namespace mavo::server
