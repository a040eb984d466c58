/*
 * Plays a friend's seat over a connection to the host. Each line reaches OnLine, which replaces
 * view_, settles which ask stands in asked_, words the news, feeds the score sheet and the
 * history, and redraws. Presses and keys end in Play and contracts in ChooseContract; both answer
 * only while asked_ names their kind of decision, and clear it before sending, so that one ask
 * gets one answer. Redraw carries view_ and the keyboard frame to the picture and to the screen
 * reader, so a change to either shows only after it.
 */
#include "ui/friend_table_window.h"

#include "dialogs/table_texts.h"
#include "dialogs/tfrm_game_chooser.h"
#include "engine/match/announcement.h"
#include "geometry/table_layout.h"
#include "ui/friend_connection.h"
#include "ui/hand_focus.h"
#include "ui/playable_cards.h"
#include "ui/table_aids.h"
#include "ui/table_controller.h"
#include "ui/table_view.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mavo {

namespace {

constexpr QSize TableArea(layout::TableSize.width, layout::TableSize.height);

TCards HandOf(const TableSnapshot& table) {
    TCards hand;
    hand.Cards = table.Hand;
    return hand;
}

} // namespace

// Members are initialised in the order the class declares them, so canvas_ must stay declared
// before renderer_, which is built on it. The connection and the widgets are children of the
// window and are deleted with it by Qt.
FriendTableWindow::FriendTableWindow(const QString& host, quint16 port, const QString& code,
                                     const QString& name, const FriendLook& look,
                                     CardImages& images, QWidget* owner,
                                     const history::HistoryDatabase* history)
    : QDialog(owner), connection_(new FriendConnection(this)), aids_(look.Aids),
      canvas_(TableArea, look.TableColour), renderer_(canvas_, images),
      history_(history, name.toStdString()) {
    setObjectName(QStringLiteral("frmFriendTable"));
    setWindowTitle(tr("Remote Table"));
    canvas_.Font = look.Font;
    canvas_.FontColor = look.TextColour;
    table_ = new TableView(canvas_, this);
    table_->setObjectName(QStringLiteral("tblFriend"));
    table_->setFixedSize(TableArea);
    table_->setAccessibleName(tr("Remote table"));
    notice_ = new QLabel(tr("Joining the table…"), this);
    notice_->setObjectName(QStringLiteral("lblFriendNotice"));
    notice_->setWordWrap(true);
    sheetButton_ = new QPushButton(tr("Score &Sheet"), this);
    sheetButton_->setObjectName(QStringLiteral("btnFriendScoreSheet"));
    // Return and Space belong to the table's frame, not to a default button.
    sheetButton_->setAutoDefault(false);
    // Tab reaches the button but a click does not move the focus to it, so the table goes on
    // receiving keys after the sheet was opened by mouse.
    sheetButton_->setFocusPolicy(Qt::TabFocus);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(notice_, 1);
    bottom->addWidget(sheetButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(bottom);
    table_->setFocus();

    // The handlers use table_ and notice_, so they are connected once both exist, and before Join,
    // so that no signal of the connection is missed.
    connect(table_, &TableView::Invalidated, this, &FriendTableWindow::Redraw);
    connect(table_, &TableView::Pressed, this, &FriendTableWindow::OnPress);
    connect(table_, &TableView::KeyPressed, this, &FriendTableWindow::OnKey);
    connect(sheetButton_, &QPushButton::clicked, this, &FriendTableWindow::ShowScoreSheet);
    connect(connection_, &FriendConnection::Joined, this, [this](int) {
        Say(tr("You have joined the table. The match starts when the host starts it."));
    });
    connect(connection_, &FriendConnection::Line, this, &FriendTableWindow::OnLine);
    connect(connection_, &FriendConnection::Refused, this,
            [this](const QString& why) { Say(tr("The host refused: %1").arg(why)); });
    connect(connection_, &FriendConnection::Ended, this, [this](const QString& why) {
        // With no ask standing, a late press or a chooser still open sends nothing over the ended
        // connection.
        asked_.clear();
        history_.Write();
        // The table's own last word says more than the closed connection after it.
        if (!closed_)
            Say(why);
        Redraw();
    });
    connection_->Join(host, port, code, name);
    Redraw();
}

// QDialog passes accepting, rejecting and closing a visible dialog through here. After a match
// that was already written there are no rows left, so the second Write adds nothing.
void FriendTableWindow::done(int result) {
    // A window closed mid-match keeps what it was told of the match.
    history_.Write();
    QDialog::done(result);
}

QString FriendTableWindow::Notice() const {
    return notice_->text();
}

// A changed label text may go unheard while the focus is on the table, so the change of the
// label's accessible name is announced as well.
void FriendTableWindow::Say(const QString& text) {
    notice_->setText(text);
    QAccessibleEvent event(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Reads seat and names from view_, so view_ must already be the view of this same line; OnLine
// sees to that.
QString FriendTableWindow::Worded(const QJsonObject& line) const {
    const QString event = line.value(QStringLiteral("event")).toString();
    // A missing "by" gives -1, not seat 0, so news without a valid seat is never told of the host.
    const int by = line.value(QStringLiteral("by")).toInt(-1);
    const bool aboutSeat = by >= 0 && by < SeatCount;
    // Said to the friend as the table says it to the player: "you" under the default name.
    const auto nameOf = [&](int seat) {
        // The own entry in view_.Names has already been through SeatNameText, so the name as sent
        // is taken from the line instead.
        const QString sent = line.value(QStringLiteral("names")).toArray().at(seat).toString();
        if (seat == view_.Seat)
            return sent.isEmpty() ? DefaultHumanName : sent.toStdString();
        return view_.Names[seat].toStdString();
    };
    if (aboutSeat && event == QStringLiteral("passed"))
        return AnnouncementText({Announcement::What::Passed, by}, nameOf(by));
    if (aboutSeat && event == QStringLiteral("skipped"))
        return AnnouncementText({Announcement::What::Skipped, by}, nameOf(by));
    if (aboutSeat && event == QStringLiteral("finished"))
        return AnnouncementText({Announcement::What::Finished, by}, nameOf(by));
    if (event == QStringLiteral("match_ended"))
        return AnnouncementText({Announcement::What::GameOver, -1}, {});
    if (aboutSeat && event == QStringLiteral("waiting"))
        return tr("The table waits for %1 to come back.").arg(view_.Names[by]);
    if (aboutSeat && event == QStringLiteral("taken_over"))
        return tr("A computer player plays for %1 until they come back.").arg(view_.Names[by]);
    if (event == QStringLiteral("closed")) {
        const QString reason = line.value(QStringLiteral("reason")).toString();
        if (reason == QStringLiteral("host"))
            return tr("The host has closed the table; the match is over.");
        if (reason == QStringLiteral("over"))
            return tr("The last match is over; the table closes.");
        if (reason == QStringLiteral("stopped"))
            return tr("The table has stopped; the match is over.");
        // A host that gives no reason of ours: its own words.
        return line.value(QStringLiteral("notice")).toString();
    }
    // Empty tells OnLine to leave the notice as it stands, as for an ask or an event not listed
    // here.
    return {};
}

void FriendTableWindow::OnLine(const QJsonObject& line) {
    // Kept whole because the chooser opens later and reads the contracts already chosen from it.
    last_ = line;
    const QString event = line.value(QStringLiteral("event")).toString();
    // Taken before view_ is replaced, since the new view knows only the slots its own line names.
    const unsigned askedLegal = view_.Legal;
    view_ = FriendViewOf(line, aids_);
    // News between an ask and its answer leaves the ask standing.
    if (event != QStringLiteral("ask") && !asked_.isEmpty() && event != QStringLiteral("closed")) {
        // With a card asked and slots 0 and 2 legal (5), a "waiting" line without an ask would
        // give Legal 0 and block the play; 5 is put back. The aids' copies were made from the new
        // line and must be brought into step with it.
        view_.Legal = askedLegal;
        if (aids_) {
            view_.Table.Aids.Playable = askedLegal;
            view_.Table.Aids.TurnSeat = askedLegal != 0 ? 0 : -1;
        }
    } else {
        // A new ask replaces the old one, whose kind is set further down; a closed table takes no
        // answer at all.
        asked_.clear();
    }
    // Once set it stays set, so the connection's end cannot replace the reason the table gave for
    // closing.
    closed_ = closed_ || event == QStringLiteral("closed");
    const QString said = Worded(line);
    if (!said.isEmpty()) {
        Say(said);
        aidsNotice_ = said;
    }
    // The aids show the last announcement or refusal on the table, as the game's own
    // table does, until the next.
    view_.Table.Aids.Notice = aidsNotice_;
    // This must come before any row of the new match is recorded: rows left from an earlier match
    // are written and cleared here, so that counting starts again from the first.
    if (event == QStringLiteral("match_started"))
        history_.MatchStarted();
    if (event == QStringLiteral("contract_ended"))
        ContractEnded(line);
    if (event == QStringLiteral("match_ended"))
        history_.Write();
    if (event == QStringLiteral("ask")) {
        asked_ = line.value(QStringLiteral("ask")).toString();
        if (asked_ == QStringLiteral("contract")) {
            // The chooser opens once the line has been taken, not inside the socket's read.
            QTimer::singleShot(0, this, &FriendTableWindow::ChooseContract);
        } else {
            Say(tr("Your turn: play a card."));
        }
    }
    Redraw();
}

// Takes the friend's seat, the contract and the names from view_, which must be the view of this
// line.
void FriendTableWindow::ContractEnded(const QJsonObject& line) {
    // The row by places: the friend's own seat first, as the player's is on the game's
    // own sheet.
    history::StoredContract row;
    // A missing number reads as 0 and is turned away by the range test below.
    row.number = line.value(QStringLiteral("number")).toInt();
    const int chooser = line.value(QStringLiteral("chooser")).toInt(-1);
    if (chooser < 0 || chooser >= SeatCount)
        return;
    row.chooser = view_.PlaceOf(chooser);
    row.contract = view_.Table.Contract;
    const QJsonArray points = line.value(QStringLiteral("points")).toArray();
    const std::vector<history::StoredContract>& rows = sheet_.Rows();
    // Totals run on only from the row directly before. After row 5 with a total of 40, row 6 with
    // 8 points gives 48; a row 1 or a row after a gap starts from its own 8.
    const bool follows = !rows.empty() && row.number == rows.back().number + 1;
    for (int place = 0; place < SeatCount; ++place) {
        const int seat = (view_.Seat + place) % SeatCount;
        row.points[place] = points.at(seat).toInt();
        row.totals[place] = (follows ? rows.back().totals[place] : 0) + row.points[place];
    }
    // Tested before either record is touched, so a bad row reaches neither the sheet nor the
    // history.
    if (row.number < 1 || row.number > ContractsPerMatch || row.contract == NoContract)
        return;
    sheet_.ContractEnded(row, view_.Table.SeatNames);
    // The history takes only an unbroken run from row 1: for a friend whose first row is number 5,
    // the sheet shows it and the history passes over it.
    history_.ContractEnded(row);
}

// A press puts the keyboard frame away. Off the hand it does nothing else, and redraws only if
// there was a frame to remove.
void FriendTableWindow::OnPress(int x, int y) {
    const bool framed = frameShown_;
    frameShown_ = false;
    const int place = layout::HandSlotAt(x, y);
    // With the aids the hand is drawn sorted, so the place pressed is turned back into the host's
    // slot; without them place and slot are the same number.
    const int slot = place == NoSlot ? -1 : aids_ ? view_.Table.Shown.SlotAt(place) : place;
    if (slot >= 0)
        Play(slot);
    else if (framed)
        Redraw();
}

void FriendTableWindow::OnKey(int key, bool autoRepeat) {
    // The first key only shows where the keys act: no card is played unseen.
    if (!frameShown_) {
        frameShown_ = true;
        Redraw();
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // framePlace_ counts places as drawn, not the host's slots, and moves over the same
        // FrameHand that FramedPlace reads. Using another hand in one of them would show the frame
        // on one card and play another.
        framePlace_ = FrameAfterKey(FrameHand(HandOf(view_.Table), aids_, view_.Legal), framePlace_,
                                    key, aids_);
        Redraw();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A held key plays one card, not one per repeat.
        const int slot = FramedSlot();
        if (!autoRepeat && slot >= 0)
            Play(slot);
        break;
    }
    default:
        break;
    }
}

// framePlace_ may point at a card that has since been played or is no longer playable, so the
// place is worked out afresh at each call; -1 means that no frame is shown.
int FriendTableWindow::FramedPlace() const {
    if (!frameShown_ || view_.Table.Contract < MavoLayout)
        return -1;
    return FollowHand(FrameHand(HandOf(view_.Table), aids_, view_.Legal), framePlace_);
}

// The renderer takes the frame as a place, but Play and the description take a slot, since their
// hands are in the host's order.
int FriendTableWindow::FramedSlot() const {
    const int place = FramedPlace();
    return aids_ ? view_.Table.Shown.SlotAt(place) : place;
}

// Does nothing unless a card is asked for. As asked_ is emptied by an answer, a second quick press
// sends no second card.
void FriendTableWindow::Play(int slot) {
    if (asked_ != QStringLiteral("card") && asked_ != QStringLiteral("lay"))
        return;
    if (slot < 0 || slot >= HandSize || view_.Table.Hand[slot] == NoCard)
        return;
    // A card outside the legal slots is refused here without asking the host; asked_ stays, so the
    // player can pick another.
    if ((view_.Legal & (1u << slot)) == 0) {
        QApplication::beep();
        const bool layout = asked_ == QStringLiteral("lay");
        // A refusal without a led card is no rule of ours (a host that is not this game).
        if (!aids_ || (!layout && view_.Table.Trick[0] == NoCard)) {
            Say(tr("That card cannot be played now."));
            return;
        }
        // With the aids, the reason on the table and under it, as the game's own table says.
        const CardRefusal refusal =
            WhyRefused(view_.Table.Hand[slot], layout, view_.Table.Trick[0], view_.Table.Laid);
        // Kept in aidsNotice_ as well, because the next line replaces view_ and the notice is put
        // back from there.
        aidsNotice_ = TableController::RefusalText(refusal);
        view_.Table.Aids.Notice = aidsNotice_;
        Say(aidsNotice_);
        Redraw();
        return;
    }
    asked_.clear();
    connection_->Answer("slot", slot);
}

void FriendTableWindow::ChooseContract() {
    // The call was queued, so the ask may have been dropped by another line or by the connection's
    // end before it runs.
    if (asked_ != QStringLiteral("contract"))
        return;
    ChooserContent content;
    content.Player = view_.Table.HumanName;
    // "chosen" holds one row for each seat. A missing row reads as an empty array and marks no
    // contract as chosen.
    const QJsonArray row = last_.value(QStringLiteral("chosen")).toArray().at(view_.Seat).toArray();
    for (int contract = 0; contract < ContractCount && contract < row.size(); ++contract)
        content.Chosen[contract] = row.at(contract).toBool();
    const int contract = RunContractChooser(content, this);
    // The ask is tested again after the chooser returns, since the table may have closed while the
    // player was choosing.
    if (contract == NoContract || asked_ != QStringLiteral("contract"))
        return;
    asked_.clear();
    connection_->Answer("contract", contract);
}

void FriendTableWindow::ShowScoreSheet() {
    sheet_.Show(view_.Table.SeatNames, canvas_.Font, this);
}

void FriendTableWindow::Redraw() {
    // Set at each redraw, because view_ is new with every line and does not know of the frame.
    view_.Table.FramedPlace = FramedPlace();
    renderer_.Draw(view_.Table);
    table_->update();
    // The table in words, for the screen reader: the friend's own hand only.
    const TableWords words = DescribeTable(view_.Described, FramedSlot());
    const QString name = QString::fromStdString(words.Name);
    QString description = QString::fromStdString(words.Description);
    // With the aids, what they add in words, as on the game's own table.
    if (aids_ && view_.Table.Contract >= MavoLayout)
        description += QLatin1Char(' ') + DescribeAids(view_.Table);
    // Redraw also runs for arrow keys and repaints; comparing first keeps the screen reader from
    // being told again of words that have not changed.
    if (name != table_->accessibleName()) {
        table_->setAccessibleName(name);
        QAccessibleEvent event(table_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (description != table_->accessibleDescription()) {
        table_->setAccessibleDescription(description);
        QAccessibleEvent event(table_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace mavo
