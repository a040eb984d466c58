#pragma once

#include "ui/friend_history.h"
#include "ui/friend_snapshot.h"
#include "ui/live_score_sheet.h"
#include "ui/table_canvas.h"
#include "ui/table_renderer.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QJsonObject>
#include <QString>

class CardImages;
class QLabel;
class QPushButton;
class TableView;

namespace mavo {

class FriendConnection;

// How the friend's table looks: the player's own table colour, font and text colour, and
// whether Table Aids are on.
struct FriendLook {
    QColor TableColour{0, 128, 0};
    QFont Font;
    QColor TextColour{Qt::white};
    bool Aids = false;
};

// A friend's seat at a remote table: the table as that seat sees it, drawn by the
// window's own renderer with the friend's hand where the player's hand is. When the
// host asks, a press on a card of the hand, or the keyboard's frame as on the game's own
// table, plays it, and the contract chooser opens for a contract. What happens is worded
// here, in the player's language, in the line under the table and in the table's
// description for the screen reader; the score sheet keeps every contract's points.
class FriendTableWindow : public QDialog {
    Q_OBJECT
public:
    // With a history, the seat's match is kept there (the database outlives the window).
    FriendTableWindow(const QString& host, quint16 port, const QString& code, const QString& name,
                      const FriendLook& look, CardImages& images, QWidget* owner,
                      const history::HistoryDatabase* history = nullptr);

    const TableSnapshot& Shown() const { return view_.Table; }
    const FriendView& View() const { return view_; }
    // The decision the host waits for: "card", "lay", "contract", or empty.
    const QString& Asked() const { return asked_; }
    // The slots the host takes for a card, bit s for slot s.
    unsigned Legal() const { return view_.Legal; }
    QString Notice() const;
    LiveScoreSheet& ScoreSheet() { return sheet_; }
    FriendConnection& Connection() { return *connection_; }

protected:
    void done(int result) override;

private:
    void OnLine(const QJsonObject& line);
    void OnPress(int x, int y);
    void OnKey(int key, bool autoRepeat);
    void Play(int slot);
    void ChooseContract();
    void ContractEnded(const QJsonObject& line);
    // What the host's event says, in the player's language; empty for none.
    QString Worded(const QJsonObject& line) const;
    void Say(const QString& text);
    void ShowScoreSheet();
    int FramedPlace() const;
    int FramedSlot() const;
    void Redraw();

    FriendConnection* connection_;
    bool aids_;
    TableCanvas canvas_;
    TableRenderer renderer_;
    TableView* table_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* sheetButton_ = nullptr;
    FriendView view_;
    QJsonObject last_;
    QString asked_;
    // The aids' notice on the table: the last announcement or refusal.
    QString aidsNotice_;
    LiveScoreSheet sheet_;
    FriendHistory history_;
    bool closed_ = false;
    // The keyboard's focus frame: shown from a key until the next press, on a slot (a
    // shown place with the aids).
    bool frameShown_ = false;
    int framePlace_ = 0;
};

} // namespace mavo
