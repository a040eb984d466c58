// Game > Undo: the player's last decision of the contract under way taken back, through
// the history that the match is played again from.
#include "dialogs/table_texts.h"
#include "history/stored_match.h"
#include "ui/table_description.h"
#include "ui/tfrm_mavo.h"

#include <QAction>

#include <algorithm>

namespace {

// Whether the player has decided something in the contract under way: chose it, or played
// a card of it.
bool PlayerDecidedThisContract(const mavo::Match& table) {
    if (table.Chooser == mavo::HumanSeat)
        return true;
    const auto played = table.PlayedThisContract();
    return std::any_of(played.begin(), played.end(),
                       [](const mavo::PlayedCard& card) { return card.seat == mavo::HumanSeat; });
}

// The words of the notice after Undo: the player's last card of the contract, or the
// contract chosen when no card was played yet (Undo takes back the later one).
QString TakenBackText(const mavo::Match& table) {
    const auto played = table.PlayedThisContract();
    const auto last =
        std::find_if(played.rbegin(), played.rend(),
                     [](const mavo::PlayedCard& card) { return card.seat == mavo::HumanSeat; });
    if (last != played.rend())
        return TfrmMavo::tr("Taken back: your %1")
            .arg(QString::fromStdString(mavo::CardName(last->card)));
    return TfrmMavo::tr("Taken back: your choice of %1")
        .arg(mavo::ContractNameText(table.CurrentGame));
}

} // namespace

bool TfrmMavo::CanUndo() const {
    // The trick pause and the aids' steps are part of a move under way: Undo waits for the
    // table to wait for the player.
    if (!aids_.On || replay_ != nullptr || TableBusy() || !cardTable_.AcceptClicks ||
        cardTable_.MatchOver() || !history_.KeepsMoves())
        return false;
    const mavo::Decision decision = cardTable_.NextDecision();
    return decision.kind == mavo::Decision::Kind::Card && decision.seat == mavo::HumanSeat &&
           PlayerDecidedThisContract(cardTable_);
}

void TfrmMavo::ShowUndo() {
    if (miUndo_ != nullptr)
        miUndo_->setEnabled(CanUndo());
}

void TfrmMavo::miUndoClick() {
    if (!CanUndo()) {
        // Ctrl+Z with nothing to take back (the contract's start reached) is refused aloud.
        if (aids_.On && !TableBusy())
            Beep();
        return;
    }
    const QString notice = TakenBackText(cardTable_);
    // The player's name as it is now; a change of it taken back with the moves is made
    // again below, as the name stays the player's.
    const std::string name = cardTable_.Seats[mavo::HumanSeat].Name;
    const std::optional<mavo::history::StoredMatch> match = history_.TakeBackLastDecision();
    if (!match) {
        Beep();
        ShowUndo();
        return;
    }
    PlayStoredMatch(*match, notice);
    if (cardTable_.Seats[mavo::HumanSeat].Name != name && history_.InMatch()) {
        cardTable_.Seats[mavo::HumanSeat].Name = name;
        history_.NameChanged(name);
        scoreSheet_.NamesChanged(cardTable_);
    }
    RequestPaint();
}
