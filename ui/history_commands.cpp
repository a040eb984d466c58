// The History window and continuing a match from it.
#include "dialogs/history_dialog.h"
#include "dialogs/history_extras.h"
#include "dialogs/shown_text.h"
#include "history/match_replay.h"
#include "ui/app_settings.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"
#include "ui/watch_window.h"
#include "ui/window_boxes.h"

#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// What a replay on the window's table sets besides the cards: the player's name and the
// computer seats, as they were at that point of the match.
class WindowSeats : public mavo::history::ReplaySeats {
public:
    WindowSeats(mavo::MavoTable& table, std::function<void(std::string_view)> setOpponents)
        : table_(table), setOpponents_(std::move(setOpponents)) {}

    // The history may hold a name of any length; the table keeps no more than a player
    // can type in the Options. A name of no more bytes than that is never longer, and is
    // kept byte for byte.
    void SetPlayerName(const std::string& name) override {
        table_.Seats[mavo::HumanSeat].Name =
            name.size() <= std::size_t{AppSettings::MaxNameLength}
                ? name
                : mavo::HistoryNameText(QString::fromStdString(name)).toStdString();
    }
    void SetOpponents(const std::string& kind) override { setOpponents_(kind); }

private:
    mavo::MavoTable& table_;
    std::function<void(std::string_view)> setOpponents_;
};

} // namespace

void TfrmMavo::miHistoryClick() {
    mavo::HistoryDialog dialog(history_.Matches(), history_.Unavailable(), this);
    if (const mavo::history::HistoryDatabase* database = history_.Database()) {
        mavo::AddStatisticsAndExport(dialog, database->Connection(), canvas_.Font);
        const QString path = database->Path();
        connect(&dialog, &mavo::HistoryDialog::WatchRequested, &dialog,
                [this, &dialog, path](qint64 id) { WatchMatch(dialog, path, id); });
    }
    dialog.exec();
    if (const std::optional<qint64> match = dialog.MatchToContinue())
        ContinueMatch(*match);
    ShowContinueLast();
}

void TfrmMavo::WatchMatch(mavo::HistoryDialog& dialog, const QString& path, qint64 id) {
    const mavo::WatchLook look{canvas_.BrushColor, canvas_.Font, canvas_.FontColor,
                               cardTable_.TrickPauseMs};
    mavo::WatchWindow watch(path, id, look, ImageList, &dialog);
    // An analysis is written through the game's own connection to the history.
    if (const mavo::history::HistoryDatabase* database = history_.Database())
        watch.KeepAnalysesIn(*database);
    watch.exec();
    // Continued from the viewer: as Continue in the History window.
    if (watch.ContinueChosen())
        dialog.ContinueWith(id);
}

void TfrmMavo::ContinueMatch(qint64 id) {
    const std::optional<mavo::history::StoredMatch> match = history_.Load(id);
    if (!match)
        return;
    if (!match->summary.Unfinished()) {
        // Another copy of the game may have finished it meanwhile.
        ShowWindowBox(this, mavo::MessageKind::Error,
                      tr("This match cannot be continued: it is no longer unfinished."));
        return;
    }
    // First on a table of its own: a match that cannot be replayed leaves this one as it is.
    try {
        mavo::history::VerifyReplay(*match);
    } catch (const mavo::history::ReplayMismatch& mismatch) {
        history_.MarkBroken(id, mismatch.reason());
        ShowWindowBox(this, mavo::MessageKind::Error,
                      tr("This match cannot be continued: %1.\nIt stays in the history, "
                         "marked as not continuable.")
                          .arg(mismatch.reason()));
        return;
    }

    history_.ResumeMatch(*match);
    PlayStoredMatch(*match, {});
}

void TfrmMavo::PlayStoredMatch(const mavo::history::StoredMatch& match, const QString& notice) {
    const qint64 id = match.summary.id;
    HideFocusFrame();
    aids_.StartMatch();
    // The replay shows nothing: this notice stays until the match has something to tell.
    aids_.Notice = notice;
    matchBegun_ = true;
    matchUndos_ = match.summary.undos;
    scoreSheet_.MatchStarted(cardTable_);
    scoreSheet_.UndosChanged(matchUndos_);
    // A match that keeps its moves plays them whoever plays the seats now, and goes on
    // with the opponents of the window.
    if (match.KeepsMoves())
        history_.PlayersChanged(WindowHistory::WindowKinds(opponentsKind_));
    mavo::history::ReplayScript script(match);
    WindowSeats seats(cardTable_, [this](std::string_view kind) { SetOpponents(kind); });
    replay_ = &script;
    try {
        // The player's next decision may be the chooser, which a quit can end.
        mavo::history::ReplayMatch(cardTable_, random_, script, seats);
    } catch (const mavo::history::ReplayMismatch& mismatch) {
        // The replay above agreed; this one cannot disagree unless the players changed in
        // between. The match is given up as broken; New starts afresh.
        replay_ = nullptr;
        history_.LeaveMatch();
        history_.MarkBroken(id, mismatch.reason());
        ShowWindowBox(this, mavo::MessageKind::Error,
                      tr("This match cannot be continued: %1.").arg(mismatch.reason()));
    }
    replay_ = nullptr;
    // The replay's last card owes no step to the table aids: the table is shown as it is.
    aids_.StepOwed = false;
    scoreSheet_.NamesChanged(cardTable_);
    ShowOpponentsChecked();
    // The whole table anew, as after New.
    canvas_.FillAll();
    RequestPaint();
    ShowUndo();
    // A close asked for while play went on after the replay (the aids' waits).
    CloseIfOwed();
}

void TfrmMavo::EndReplayHere() {
    replay_ = nullptr;
    ShowOpponentsChecked();
    canvas_.FillAll();
    RequestPaint();
    RepaintNow();
}

void TfrmMavo::ShowOpponentsChecked() {
    if (opponentsItems_ == nullptr)
        return;
    for (QAction* item : opponentsItems_->actions()) {
        const QSignalBlocker quiet(item);
        item->setChecked(item->data().toString().toStdString() == opponentsKind_);
    }
}
