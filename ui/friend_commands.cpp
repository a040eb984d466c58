// Game > Host a Table and Join a Table: the window's seat at a table with friends.
#include "ui/friend_table_window.h"
#include "ui/host_table_dialog.h"
#include "ui/join_table_dialog.h"
#include "ui/tfrm_mavo.h"

#include <QLineEdit>

namespace {

mavo::FriendLook LookOf(const TableCanvas& canvas) {
    return {canvas.BrushColor, canvas.Font, canvas.FontColor};
}

} // namespace

void TfrmMavo::miHostTableClick() {
    // The table lives with its dialog; the host's own seat is a friend's seat at it, so
    // the host sees exactly what every friend sees.
    auto* host = new mavo::HostTableDialog(opponentsKind_, this);
    host->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = QString::fromStdString(cardTable_.Seats[mavo::HumanSeat].Name);
    connect(host, &mavo::HostTableDialog::Opened, this,
            [this, host, name](quint16 port, const QString& code) {
                const QString given = host->findChild<QLineEdit*>("edtHostAddress")->text();
                const QString address = given.trimmed().isEmpty() ? "127.0.0.1" : given.trimmed();
                auto* seat = new mavo::FriendTableWindow(address, port, code, name, LookOf(canvas_),
                                                         ImageList, host);
                seat->setAttribute(Qt::WA_DeleteOnClose);
                seat->show();
            });
    host->show();
}

void TfrmMavo::miJoinTableClick() {
    mavo::JoinTableDialog join(QString::fromStdString(cardTable_.Seats[mavo::HumanSeat].Name),
                               this);
    if (join.exec() != QDialog::Accepted)
        return;
    auto* seat = new mavo::FriendTableWindow(join.Host(), join.Port(), join.Code(), join.Name(),
                                             LookOf(canvas_), ImageList, this);
    seat->setAttribute(Qt::WA_DeleteOnClose);
    seat->show();
}
