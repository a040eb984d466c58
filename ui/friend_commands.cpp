// Game > Host a Table and Join a Table: the window's seat at a table with friends.
#include "ui/friend_table_window.h"
#include "ui/host_table_dialog.h"
#include "ui/join_table_dialog.h"
#include "ui/tfrm_mavo.h"

#include <QLineEdit>

namespace {

mavo::FriendLook LookOf(const TableCanvas& canvas, bool aids) {
    return {canvas.BrushColor, canvas.Font, canvas.FontColor, aids};
}

} // namespace

void TfrmMavo::miHostTableClick() {
    // The table lives with its dialog; the host's own seat is a friend's seat at it, so
    // the host sees exactly what every friend sees.
    const QString name = QString::fromStdString(cardTable_.Seats[mavo::HumanSeat].Name);
    auto* host =
        new mavo::HostTableDialog(opponentsKind_, this, history_.Database(), name.toStdString());
    host->setAttribute(Qt::WA_DeleteOnClose);
    connect(host, &mavo::HostTableDialog::Opened, this,
            [this, host, name](quint16 port, const QString& code) {
                const QString given = host->findChild<QLineEdit*>("edtHostAddress")->text();
                const QString address = given.trimmed().isEmpty() ? "127.0.0.1" : given.trimmed();
                auto* seat = new mavo::FriendTableWindow(
                    address, port, code, name, LookOf(canvas_, aids_.On), ImageList, host);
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
                                             LookOf(canvas_, aids_.On), ImageList, this,
                                             history_.Database());
    seat->setAttribute(Qt::WA_DeleteOnClose);
    seat->show();
}

void TfrmMavo::CloseRemoteTables() {
    for (mavo::HostTableDialog* host : findChildren<mavo::HostTableDialog*>())
        host->reject();
    for (mavo::FriendTableWindow* seat : findChildren<mavo::FriendTableWindow*>())
        seat->reject();
}
