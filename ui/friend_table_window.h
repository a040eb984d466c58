#pragma once

#include "ui/table_canvas.h"
#include "ui/table_renderer.h"
#include "ui/table_snapshot.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class CardImages;
class QLabel;
class TableView;

namespace mavo {

class FriendConnection;

// How the friend's table looks: the player's own table colour, font and text colour.
struct FriendLook {
    QColor TableColour{0, 128, 0};
    QFont Font;
    QColor TextColour{Qt::white};
};

// A friend's seat at a remote table: the table as that seat sees it, drawn by the
// window's own renderer with the friend's hand where the player's hand is. When the
// host asks, a press on a card of the hand plays it and the contract chooser opens for
// a contract; what the host says shows in the line under the table, which the screen
// reader hears.
class FriendTableWindow : public QDialog {
    Q_OBJECT
public:
    FriendTableWindow(const QString& host, quint16 port, const QString& code, const QString& name,
                      const FriendLook& look, CardImages& images, QWidget* owner);

    const TableSnapshot& Shown() const { return shown_; }
    // The decision the host waits for: "card", "lay", "contract", or empty.
    const QString& Asked() const { return asked_; }
    // The slots or contracts the host takes for it.
    const QJsonArray& Legal() const { return legal_; }
    QString Notice() const;
    FriendConnection& Connection() { return *connection_; }

private:
    void OnLine(const QJsonObject& line);
    void OnPress(int x, int y);
    void ChooseContract();
    void Say(const QString& text);
    void Redraw();

    FriendConnection* connection_;
    TableCanvas canvas_;
    TableRenderer renderer_;
    TableView* view_ = nullptr;
    QLabel* notice_ = nullptr;
    TableSnapshot shown_;
    QJsonObject last_;
    QString asked_;
    QJsonArray legal_;
    bool closed_ = false;
};

} // namespace mavo
