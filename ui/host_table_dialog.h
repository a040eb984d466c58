#pragma once

#include "records/temporary_directory.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace mavo {

class HostHistory;
namespace history {
class HistoryDatabase;
}

namespace server {
class RemoteTable;
class TableServer;
} // namespace server

// Game > Host a Table: the address and port to listen on (every interface unless one is
// given), the join code to give to friends once the table is open, who has joined, and
// the start of the match; the seats nobody took are played by computer players of the
// given kind. The table lives as long as the dialog. With a history, the host's game
// keeps the whole match there, the host (hostName) as its player at seat 0.
class HostTableDialog : public QDialog {
    Q_OBJECT
public:
    HostTableDialog(std::string standInKind, QWidget* owner,
                    const history::HistoryDatabase* history = nullptr, std::string hostName = {});
    ~HostTableDialog() override;

    // Opens the table; false when it cannot listen (the dialog says why).
    bool Open();
    QString Code() const;
    quint16 Port() const;
    server::RemoteTable* Table() { return table_.get(); }

signals:
    // The table is open: the host takes a seat of its own at it.
    void Opened(quint16 port, const QString& code);

protected:
    void done(int result) override;

private:
    void ShowSeats();

    std::string standInKind_;
    const history::HistoryDatabase* historyDatabase_;
    std::string hostName_;
    QLineEdit* address_;
    QSpinBox* port_;
    QPushButton* open_;
    QPushButton* start_;
    QLabel* code_;
    QListWidget* seats_;
    std::optional<TemporaryDirectory> records_;
    // Before the table: the table tells it until its end.
    std::unique_ptr<HostHistory> history_;
    std::unique_ptr<server::RemoteTable> table_;
    std::unique_ptr<server::TableServer> server_;
};

} // namespace mavo
