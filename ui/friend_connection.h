#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace mavo {

// A friend's end of a remote table: joins the host's table with its code and name,
// hands on every line the host sends about the seat, and sends the seat's answers.
class FriendConnection : public QObject {
    Q_OBJECT
public:
    explicit FriendConnection(QObject* parent = nullptr);

    void Join(const QString& host, quint16 port, const QString& code, const QString& name);
    // The answer to the ask on show: {"slot":k} or {"contract":g}.
    void Answer(const char* key, int value);
    int Seat() const { return seat_; }

signals:
    void Joined(int seat);
    // A line about the seat: what happened and what it sees.
    void Line(const QJsonObject& line);
    // The host refused something (the join, or an answer), in its words.
    void Refused(const QString& why);
    // The connection is over: the table closed, or the host cannot be reached.
    void Ended(const QString& why);

private:
    void ReadLines();

    QTcpSocket* socket_;
    QByteArray buffer_;
    QByteArray joinLine_;
    int seat_ = -1;
    bool ended_ = false;
};

} // namespace mavo
