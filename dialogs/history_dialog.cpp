/*
 * Shows stored matches as rows of a list and lets the player continue or watch the selected one.
 * FillList turns the match summaries into rows and hides the id and the flags for continuing and
 * watching in item data, which the Selected helpers read back. A change of selection enables or
 * disables the two buttons from those flags. Continuing stores the id in chosen_ and accepts the
 * dialog, while watching emits WatchRequested and leaves the dialog open.
 */
#include "dialogs/history_dialog.h"

#include "dialogs/shown_text.h"
#include "dialogs/table_texts.h"
#include "history/match_recorder.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mavo {

namespace {

// The match's id on its row.
constexpr int IdRole = Qt::UserRole;
// UndosRole, also set on the rows, is declared elsewhere but shares this number space, so a new
// role must avoid its value as well.
constexpr int UnfinishedRole = Qt::UserRole + 1;
// A match kept by a friend's game at a remote table has its points, not its moves: there
// is nothing to watch.
constexpr int WatchableRole = Qt::UserRole + 3;

// A stored time in the player's own time zone and date format.
QString LocalDate(const QString& utc) {
    // A trailing Z marks the text as UTC. Text without a zone would be read as local time already,
    // and the conversion below would then change nothing.
    const QDateTime time = QDateTime::fromString(utc, Qt::ISODateWithMs);
    // A time that cannot be parsed still appears in the row, as shortened raw text.
    if (!time.isValid())
        return ShortHistoryText(utc);
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

// Maps the stored kind to a translated word by exact, case-sensitive comparison. An unknown kind
// falls through to the end and is shown as shortened stored text rather than left blank.
QString OpponentsText(const QString& kind) {
    if (kind == QLatin1String("classic"))
        return HistoryDialog::tr("Classic");
    if (kind == QLatin1String("casual"))
        return HistoryDialog::tr("Casual");
    if (kind == QLatin1String("strong"))
        return HistoryDialog::tr("Strong");
    if (kind == QLatin1String("expert"))
        return HistoryDialog::tr("Expert");
    if (kind == QLatin1String("mixed"))
        return HistoryDialog::tr("Mixed");
    if (kind == QLatin1String(history::FriendsKind))
        return HistoryDialog::tr("Friends", "the other seats of a match at a remote table");
    return ShortHistoryText(kind);
}

// A recorded place wins over the state, so the state words appear just for matches without one. A
// match with neither a place nor one of these three states gets an empty cell.
QString PlaceText(const history::MatchSummary& match) {
    if (match.playerPlace)
        return QString::number(*match.playerPlace);
    if (match.state == history::match_state::InPlay)
        return HistoryDialog::tr("Unfinished");
    if (match.state == history::match_state::Abandoned)
        return HistoryDialog::tr("Abandoned");
    if (match.state == history::match_state::Broken)
        return HistoryDialog::tr("Cannot continue");
    return {};
}

HistoryDialog::HistoryDialog(const std::vector<history::MatchSummary>& matches,
                             const QString& notice, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("History"));
    // Closing must not free the dialog, so that chosen_ can still be read afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabsHistory"));
    layout->addWidget(tabs_);

    auto* page = new QWidget(tabs_);
    auto* pageLayout = new QVBoxLayout(page);
    if (!notice.isEmpty()) {
        auto* label = new QLabel(notice, page);
        label->setObjectName(QStringLiteral("lblNotice"));
        // It names the history's path, which may hold anything a folder's name can.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pageLayout->addWidget(label);
    }
    list_ = new QTreeWidget(page);
    list_->setObjectName(QStringLiteral("lvMatches"));
    list_->setAccessibleName(tr("Matches"));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels(
        {tr("Date"), tr("Name"), tr("Opponents"), tr("Contracts"), tr("Total"), tr("Place")});
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    // Rows keep the order of the vector passed in, so its first match is the one selected at the
    // start.
    list_->setSortingEnabled(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionsMovable(false);
    pageLayout->addWidget(list_);
    tabs_->addTab(page, tr("History"));

    buttons_ = new QDialogButtonBox(this);
    continue_ = buttons_->addButton(tr("Continue"), QDialogButtonBox::AcceptRole);
    continue_->setObjectName(QStringLiteral("btnContinue"));
    continue_->setDefault(true);
    // The action role neither accepts nor rejects, so the dialog stays open while the request goes
    // out through the signal.
    watch_ = buttons_->addButton(tr("Watch"), QDialogButtonBox::ActionRole);
    watch_->setObjectName(QStringLiteral("btnWatch"));
    QPushButton* close = buttons_->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    layout->addWidget(buttons_);

    connect(continue_, &QPushButton::clicked, this, &HistoryDialog::ContinueSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &HistoryDialog::SelectionChanged);
    connect(list_, &QTreeWidget::itemActivated, this, &HistoryDialog::Activated);
    connect(watch_, &QPushButton::clicked, this, [this] {
        if (const std::optional<qint64> match = SelectedWatchable())
            emit WatchRequested(*match);
    });

    // Needs the list and both buttons to exist already, because filling ends in SelectionChanged,
    // which uses all three.
    FillList(matches);
    resize(660, 400);
    list_->setFocus();
}

void HistoryDialog::FillList(const std::vector<history::MatchSummary>& matches) {
    for (const history::MatchSummary& match : matches) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(DateColumn, LocalDate(match.startedUtc));
        row->setText(NameColumn, SeatNameText(HistoryNameText(match.player).toStdString()));
        row->setText(OpponentsColumn, OpponentsText(match.opponents));
        row->setText(ContractsColumn, QString::number(match.contractsPlayed));
        // A match in which Undo was used is marked beside its total, and says so over the
        // whole row.
        row->setText(TotalColumn, match.undos > 0 ? tr("%1 (Undo)").arg(match.playerTotal)
                                                  : QString::number(match.playerTotal));
        row->setText(PlaceColumn, PlaceText(match));
        for (const int column : {ContractsColumn, TotalColumn, PlaceColumn})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (!match.note.isEmpty())
            row->setToolTip(PlaceColumn, PlainToolTip(HistoryNoteText(match.note)));
        // A note keeps the tooltip of the place column. With a note and 2 undos, the place cell
        // shows the note and the other cells the undo text; without a note the undo text covers
        // the place cell too.
        if (match.undos > 0) {
            for (int column = 0; column < ColumnCount; ++column) {
                if (column != PlaceColumn || match.note.isEmpty())
                    row->setToolTip(column, PlainToolTip(UndosText(match.undos)));
            }
        }
        // The data sits on column 0, where the Selected helpers look it up whichever cell was
        // clicked.
        row->setData(0, UndosRole, match.undos);
        row->setData(0, IdRole, match.id);
        row->setData(0, UnfinishedRole, match.Unfinished());
        row->setData(0, WatchableRole, match.opponents != QLatin1String(history::FriendsKind));
    }
    for (int column = 0; column < ColumnCount; ++column)
        list_->resizeColumnToContents(column);
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    // An empty list sends no selection signal, so this direct call is what disables both buttons
    // then.
    SelectionChanged();
}

std::optional<qint64> HistoryDialog::Selected() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.front()->data(0, IdRole).toLongLong();
}

// Zero or a negative count gives an empty string; 1 has its own sentence, and 3 gives "Undo was
// used 3 times in this match."
QString HistoryDialog::UndosText(int undos) {
    if (undos <= 0)
        return {};
    return undos == 1 ? tr("Undo was used once in this match.")
                      : tr("Undo was used %1 times in this match.").arg(undos);
}

// Yields the id just when a row is selected and flagged unfinished, so one test serves both the
// button state and the action.
std::optional<qint64> HistoryDialog::SelectedUnfinished() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || !selected.front()->data(0, UnfinishedRole).toBool())
        return std::nullopt;
    return selected.front()->data(0, IdRole).toLongLong();
}

void HistoryDialog::SelectionChanged() {
    continue_->setEnabled(SelectedUnfinished().has_value());
    watch_->setEnabled(SelectedWatchable().has_value());
}

// Continuing takes precedence: a row both unfinished and watchable is continued, a finished
// watchable one is watched, and a row with neither flag does nothing.
void HistoryDialog::Activated() {
    if (SelectedUnfinished()) {
        ContinueSelected();
        return;
    }
    if (const std::optional<qint64> match = SelectedWatchable())
        emit WatchRequested(*match);
}

std::optional<qint64> HistoryDialog::SelectedWatchable() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || !selected.front()->data(0, WatchableRole).toBool())
        return std::nullopt;
    return selected.front()->data(0, IdRole).toLongLong();
}

// Takes the id as given, without consulting the rows or their flags. It is stored before accept(),
// since accepting notifies listeners that may read chosen_ at once.
void HistoryDialog::ContinueWith(qint64 match) {
    chosen_ = match;
    accept();
}

void HistoryDialog::ContinueSelected() {
    // The flag is checked again here, so a call without an unfinished row selected leaves the
    // dialog open and chosen_ untouched.
    const std::optional<qint64> match = SelectedUnfinished();
    if (!match)
        return;
    chosen_ = match;
    accept();
}

} // namespace mavo
