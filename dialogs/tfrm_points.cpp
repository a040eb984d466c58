#include "dialogs/tfrm_points.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/shown_text.h"
#include "dialogs/table_texts.h"
#include "records/exchange_sort.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace mavo {

namespace {

constexpr std::array<const char*, SeatCount> NameLabels{"lblFirst", "lblSecond", "lblThird",
                                                        "lblFourth"};
constexpr std::array<const char*, SeatCount> PointLabels{"lblPFirst", "lblPSecond", "lblPThird",
                                                         "lblPFourth"};
// Their design captions; the first line of FormCreate replaces them all.
constexpr std::array<const char*, SeatCount> DesignNames{"You", "Jack", "Sandra", "Ben"};
constexpr int RowTop = 32;
constexpr int RowStep = 30;
constexpr int NameLeft = 16;
constexpr int PointsLeft = 91;
// A name ends this far before the scores' column, at the latest.
constexpr int ColumnGap = 4;

} // namespace

TfrmPoints::TfrmPoints(const MavoTable& table, QWidget* owner)
    : GameDialog(tr("Score"), QSize(208, 216), owner) {
    setObjectName(QStringLiteral("frmPoints"));
    btnOk = MakeOkButton(this, QRect(67, 177, 75, 25));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    GroupBox1 = new QGroupBox(tr("Score"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 8, 164, 153);
    GroupBox1->setFont(DialogFont(13, true));
    QPalette palette = GroupBox1->palette();
    palette.setColor(QPalette::WindowText, DialogBlue);
    GroupBox1->setPalette(palette);
    setTabOrder(btnOk, GroupBox1);

    const QFont rowFont = DialogFont(13, true);
    for (int row = 0; row < SeatCount; ++row) {
        const int top = RowTop + RowStep * row;
        lblNames[row] =
            MakeLabel(GroupBox1, NameLabels[row], QRect(NameLeft, top, 0, 16), rowFont, DialogBlue);
        SetAutoSizedCaption(*lblNames[row], QString::fromLatin1(DesignNames[row]));
        lblPoints[row] = MakeLabel(GroupBox1, PointLabels[row], QRect(PointsLeft, top, 50, 16),
                                   rowFont, DialogBlack);
        lblPoints[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPoints[row]->setText(QStringLiteral("0"));
    }

    btnOk->setFocus();
    FormCreate(table);
}

void TfrmPoints::FormCreate(const MavoTable& table) {
    for (int seat = 0; seat < SeatCount; ++seat)
        Standings[seat] = MakeScoreEntry(table.Seats[seat].Name, table.Seats[seat].Score);
    ExchangeSortByScore(Standings);
    for (int row = 0; row < SeatCount; ++row) {
        const QString name = SeatNameText(Standings[row].Name());
        const QString points = QString::number(Standings[row].Score);
        // A name too long for its column is cut with an ellipsis, so that it never runs
        // into the score; the whole name stays in its tooltip.
        const QString shown =
            QFontMetrics(lblNames[row]->font())
                .elidedText(name, Qt::ElideRight, PointsLeft - NameLeft - ColumnGap);
        SetAutoSizedCaption(*lblNames[row], shown);
        lblNames[row]->setToolTip(shown == name ? QString() : PlainToolTip(name));
        lblNames[row]->setAccessibleName(name);
        lblPoints[row]->setText(points);
        // Read on its own, a bare number would not say whose it is.
        lblPoints[row]->setAccessibleName(
            tr("%1: %2", "a seat's name and points").arg(name, points));
    }
}

void ShowScoreDialog(const MavoTable& table, QWidget* owner) {
    (new TfrmPoints(table, owner))->exec();
}

} // namespace mavo
