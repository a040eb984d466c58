#include "dialogs/tfrm_records.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/table_texts.h"
#include "records/records_file.h"

#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>

namespace mavo {

namespace {

constexpr int NameColumn = 0;
constexpr int ResultColumn = 1;

} // namespace

TfrmRecords::TfrmRecords(const std::string& exeDir, QWidget* owner)
    : GameDialog(tr("Top"), QSize(298, 216), owner) {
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
    lvTop->header()->setStretchLastSection(false);
    lvTop->header()->setSortIndicatorShown(false);
    lvTop->header()->setSectionsMovable(false);
    lvTop->setColumnWidth(NameColumn, 200);
    lvTop->setColumnWidth(ResultColumn, 77);
    lvTop->setRootIsDecorated(false);
    lvTop->setItemsExpandable(false);
    lvTop->setUniformRowHeights(true);
    lvTop->setSortingEnabled(false);
    lvTop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTop->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTop->setSelectionMode(QAbstractItemView::SingleSelection);
    lvTop->setAllColumnsShowFocus(true);
    lvTop->setFocus();

    FormCreate(exeDir);
}

void TfrmRecords::FormCreate(const std::string& exeDir) {
    LoadTopList(exeDir, [this](const TScoreEntry& record) {
        auto* row = new QTreeWidgetItem(lvTop);
        row->setText(NameColumn, SeatNameText(record.Name()));
        row->setText(ResultColumn, QString::number(record.Score));
        row->setTextAlignment(ResultColumn, Qt::AlignRight | Qt::AlignVCenter);
    });
}

void ShowTopListDialog(const std::string& exeDir, QWidget* owner) {
    (new TfrmRecords(exeDir, owner))->exec();
}

RecordsUpdate RecordMatchResultWithTopList(const MavoTable& table, const std::string& exeDir,
                                           QWidget* owner) {
    const TCards& human = table.Seats[HumanSeat];
    return RecordMatchResult(exeDir, human.Name, human.Score,
                             [&exeDir, owner] { ShowTopListDialog(exeDir, owner); });
}

} // namespace mavo
