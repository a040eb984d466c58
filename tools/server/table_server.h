#pragma once

#include "tools/server/line_channel.h"
#include "tools/server/wrong_code_limit.h"

#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <chrono>
#include <optional>
#include <vector>

namespace mavo::server {

class RemoteTable;

// The server's door: takes connections (over TLS when it has a certificate), reads each
// client's join line within the join time, checks the code and hands the client to its
// table, or answers {"error":...} and closes.
class TableServer : public QTcpServer {
    Q_OBJECT
public:
    // The most connections one address may hold open before they have joined.
    static constexpr int MaxWaitingPerAddress = 16;

    struct Tls {
        QSslCertificate certificate;
        QSslKey key;
    };

    TableServer(std::vector<RemoteTable*> tables, const ChannelLimits& limits,
                std::chrono::milliseconds joinTimeout, std::optional<Tls> tls,
                QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void Welcome();
    void OnJoinLine(LineChannel* channel, const QByteArray& line);
    void Refuse(LineChannel* channel, const std::string& why, const QString& reason);

    std::vector<RemoteTable*> tables_;
    ChannelLimits limits_;
    std::chrono::milliseconds joinTimeout_;
    std::optional<Tls> tls_;
    WrongCodeLimit wrongCodes_;
    // Connections of each address that have not joined yet.
    QHash<QString, int> waiting_;
};

} // namespace mavo::server
