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

namespace server {
class RemoteTable;
class TableServer;
} // namespace server

// Game > Host a Table: the address and port to listen on (every interface unless one is
// given), the join code to give to friends once the table is open, who has joined, and
// the start of the match; the seats nobody took are played by computer players of the
// given kind. The table lives as long as the dialog.
class HostTableDialog : public QDialog {
    Q_OBJECT
public:
    HostTableDialog(std::string standInKind, QWidget* owner);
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
    QLineEdit* address_;
    QSpinBox* port_;
    QPushButton* open_;
    QPushButton* start_;
    QLabel* code_;
    QListWidget* seats_;
    std::optional<TemporaryDirectory> records_;
    std::unique_ptr<server::RemoteTable> table_;
    std::unique_ptr<server::TableServer> server_;
};

} // namespace mavo
