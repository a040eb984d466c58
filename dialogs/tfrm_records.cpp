/*
 * Fills a two-column list from the records file and shows it as a modal dialog, either plain or,
 * at a match's end, with one row marked and a button asking for another match. The match-end
 * constructor delegates to the plain one, so the rows exist before one is marked.
 * RecordMatchResultWithTopList hands the human seat's name and score to the records code, with a
 * callback that opens the dialog. The button's answer travels back by signal to a local flag, then
 * through the optional newMatch pointer.
 */
#include "dialogs/tfrm_records.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/table_texts.h"
#include "records/records_file.h"

#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace mavo {

namespace {

constexpr int NameColumn = 0;
constexpr int ResultColumn = 1;
constexpr QSize FormSize(298, 216);
// The top edge, 216, equals the plain form's height, so the button lies wholly in the strip that
// the match-end dialog adds.
constexpr QRect NewMatchButtonPlace(111, 216, 75, 25);

} // namespace

TfrmRecords::TfrmRecords(const std::string& exeDir, QWidget* owner)
    : GameDialog(tr("Top"), FormSize, owner) {
    setObjectName(QStringLiteral("frmRecords"));
    lvTop = new QTreeWidget(this);
    lvTop->setObjectName(QStringLiteral("lvTop"));
    lvTop->setAccessibleName(tr("Top ten"));
    lvTop->setGeometry(8, 12, 281, 197);
    lvTop->setFont(DialogFont(11, true));
    QPalette palette = lvTop->palette();
    palette.setColor(QPalette::Base, DialogGray);
    palette.setColor(QPalette::Text, DialogAqua);
    lvTop->setPalette(palette);

    lvTop->setColumnCount(2);
    lvTop->setHeaderLabels({tr("Name"), tr("Result")});
    lvTop->headerItem()->setTextAlignment(ResultColumn, Qt::AlignRight | Qt::AlignVCenter);
    // Without this Qt would stretch the last column over the leftover width and override the 77
    // pixels set below.
    lvTop->header()->setStretchLastSection(false);
    lvTop->header()->setSortIndicatorShown(false);
    lvTop->header()->setSectionsMovable(false);
    lvTop->setColumnWidth(NameColumn, 200);
    lvTop->setColumnWidth(ResultColumn, 77);
    lvTop->setRootIsDecorated(false);
    lvTop->setItemsExpandable(false);
    lvTop->setUniformRowHeights(true);
    // Rows must stay in the order they are added: MarkEntered uses a record's place as its row
    // index.
    lvTop->setSortingEnabled(false);
    lvTop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTop->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTop->setSelectionMode(QAbstractItemView::SingleSelection);
    lvTop->setAllColumnsShowFocus(true);
    lvTop->setFocus();

    FormCreate(exeDir);
}

void TfrmRecords::FormCreate(const std::string& exeDir) {
    // Each record handed to the callback becomes one row, appended because the item is constructed
    // with the list as its parent.
    LoadTopList(exeDir, [this](const TScoreEntry& record) {
        auto* row = new QTreeWidgetItem(lvTop);
        row->setText(NameColumn, SeatNameText(record.Name()));
        row->setText(ResultColumn, QString::number(record.Score));
        row->setTextAlignment(ResultColumn, Qt::AlignRight | Qt::AlignVCenter);
    });
}

TfrmRecords::TfrmRecords(const std::string& exeDir, const TopListAtMatchEnd& matchEnd,
                         QWidget* owner)
    : TfrmRecords(exeDir, owner) {
    // The button goes below the list, the dialog as much taller.
    btnNewMatch = new QPushButton(tr("New Match"), this);
    btnNewMatch->setObjectName(QStringLiteral("btnNewMatch"));
    // A translated caption may need more than 75 pixels, and the button is then centred at its
    // larger width. At 75 the left edge is (298 - 75) / 2 = 111.
    const int width = std::max(NewMatchButtonPlace.width(), btnNewMatch->sizeHint().width());
    btnNewMatch->setGeometry((FormSize.width() - width) / 2, NewMatchButtonPlace.y(), width,
                             NewMatchButtonPlace.height());
    btnNewMatch->setDefault(true);
    btnNewMatch->setAutoDefault(true);
    // QRect::bottom() is the last row inside the rectangle, 216 + 25 - 1 = 240, hence the + 1.
    // With a margin of 8 the height is 249.
    setFixedSize(FormSize.width(), NewMatchButtonPlace.bottom() + 1 + 8);
    connect(btnNewMatch, &QPushButton::clicked, this, [this] {
        emit NewMatchChosen();
        close();
    });
    MarkEntered(matchEnd.entered);
}

void TfrmRecords::MarkEntered(int place) {
    // A place of -1, or one past the last row, gives a null row and leaves the list unmarked.
    QTreeWidgetItem* row = place >= 0 ? lvTop->topLevelItem(place) : nullptr;
    if (row == nullptr)
        return;
    QFont bold = lvTop->font();
    bold.setBold(true);
    for (int column = 0; column < lvTop->columnCount(); ++column)
        row->setFont(column, bold);
    lvTop->setCurrentItem(row);
    row->setSelected(true);
    lvTop->scrollToItem(row);
}

void ShowTopListDialog(const std::string& exeDir, QWidget* owner) {
    (new TfrmRecords(exeDir, owner))->exec();
}

bool ShowMatchEndTopList(const std::string& exeDir, const TopListAtMatchEnd& matchEnd,
                         QWidget* owner) {
    auto* dialog = new TfrmRecords(exeDir, matchEnd, owner);
    bool chosen = false;
    // The answer is kept in a local variable, so nothing is read from the dialog after exec().
    // Closing by the close box emits no signal and leaves it false.
    QObject::connect(dialog, &TfrmRecords::NewMatchChosen, [&chosen] { chosen = true; });
    dialog->exec();
    return chosen;
}

RecordsUpdate RecordMatchResultWithTopList(const MavoTable& table, const std::string& exeDir,
                                           QWidget* owner, bool tableAids, bool* newMatch) {
    const TCards& human = table.Seats[HumanSeat];
    // Cleared first, since the plain list never sets it and the callback may not run.
    if (newMatch != nullptr)
        *newMatch = false;
    if (!tableAids)
        return RecordMatchResult(exeDir, human.Name, human.Score,
                                 [&exeDir, owner] { ShowTopListDialog(exeDir, owner); });
    return RecordMatchResultAtPlace(
        exeDir, human.Name, human.Score, [&exeDir, owner, newMatch](int place) {
            const bool chosen = ShowMatchEndTopList(exeDir, {place}, owner);
            if (newMatch != nullptr)
                *newMatch = chosen;
        });
}

} // namespace mavo
