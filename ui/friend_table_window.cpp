#include "ui/friend_table_window.h"

#include "dialogs/tfrm_game_chooser.h"
#include "geometry/table_layout.h"
#include "ui/friend_connection.h"
#include "ui/friend_snapshot.h"
#include "ui/table_view.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace mavo {

namespace {

constexpr QSize TableArea(layout::TableSize.width, layout::TableSize.height);

} // namespace

FriendTableWindow::FriendTableWindow(const QString& host, quint16 port, const QString& code,
                                     const QString& name, const FriendLook& look,
                                     CardImages& images, QWidget* owner)
    : QDialog(owner), connection_(new FriendConnection(this)), canvas_(TableArea, look.TableColour),
      renderer_(canvas_, images) {
    setObjectName(QStringLiteral("frmFriendTable"));
    setWindowTitle(tr("Remote Table"));
    canvas_.Font = look.Font;
    canvas_.FontColor = look.TextColour;
    view_ = new TableView(canvas_, this);
    view_->setObjectName(QStringLiteral("tblFriend"));
    view_->setFixedSize(TableArea);
    view_->setAccessibleName(tr("Remote table"));
    notice_ = new QLabel(tr("Joining the table…"), this);
    notice_->setObjectName(QStringLiteral("lblFriendNotice"));
    notice_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(notice_);

    connect(view_, &TableView::Invalidated, this, &FriendTableWindow::Redraw);
    connect(view_, &TableView::Pressed, this, &FriendTableWindow::OnPress);
    connect(connection_, &FriendConnection::Joined, this, [this](int) {
        Say(tr("You have joined the table. The match starts when the host starts it."));
    });
    connect(connection_, &FriendConnection::Line, this, &FriendTableWindow::OnLine);
    connect(connection_, &FriendConnection::Refused, this,
            [this](const QString& why) { Say(tr("The host refused: %1").arg(why)); });
    connect(connection_, &FriendConnection::Ended, this, [this](const QString& why) {
        asked_.clear();
        // The table's own last word says more than the closed connection after it.
        if (!closed_)
            Say(why);
    });
    connection_->Join(host, port, code, name);
    Redraw();
}

QString FriendTableWindow::Notice() const {
    return notice_->text();
}

void FriendTableWindow::Say(const QString& text) {
    notice_->setText(text);
    QAccessibleEvent event(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void FriendTableWindow::OnLine(const QJsonObject& line) {
    last_ = line;
    shown_ = FriendSnapshot(line);
    Redraw();
    const QString event = line.value(QStringLiteral("event")).toString();
    closed_ = closed_ || event == QStringLiteral("closed");
    if (event == QStringLiteral("notice") || event == QStringLiteral("closed"))
        Say(line.value(QStringLiteral("notice")).toString());
    if (event != QStringLiteral("ask"))
        return;
    asked_ = line.value(QStringLiteral("ask")).toString();
    legal_ = line.value(QStringLiteral("legal")).toArray();
    if (asked_ == QStringLiteral("contract")) {
        // The chooser opens once the line has been taken, not inside the socket's read.
        QTimer::singleShot(0, this, &FriendTableWindow::ChooseContract);
        return;
    }
    Say(tr("Your turn: play a card."));
}

void FriendTableWindow::OnPress(int x, int y) {
    if (asked_ != QStringLiteral("card") && asked_ != QStringLiteral("lay"))
        return;
    const int slot = layout::HandSlotAt(x, y);
    if (slot == NoSlot || shown_.Hand[slot] == NoCard)
        return;
    if (!legal_.contains(slot)) {
        QApplication::beep();
        Say(tr("That card cannot be played now."));
        return;
    }
    asked_.clear();
    connection_->Answer("slot", slot);
}

void FriendTableWindow::ChooseContract() {
    if (asked_ != QStringLiteral("contract"))
        return;
    ChooserContent content;
    content.Player = shown_.HumanName;
    const int seat = last_.value(QStringLiteral("seat")).toInt();
    const QJsonArray row = last_.value(QStringLiteral("chosen")).toArray().at(seat).toArray();
    for (int contract = 0; contract < ContractCount && contract < row.size(); ++contract)
        content.Chosen[contract] = row.at(contract).toBool();
    const int contract = RunContractChooser(content, this);
    if (contract == NoContract || asked_ != QStringLiteral("contract"))
        return;
    asked_.clear();
    connection_->Answer("contract", contract);
}

void FriendTableWindow::Redraw() {
    renderer_.Draw(shown_);
    view_->update();
}

} // namespace mavo
