/*
 * Points the process's settings and data directories at temporary ones before main() runs, then
 * supplies steps that window tests share. Playing a contract by presses relies on the
 * ModalAnswerer to deal with dialogs meanwhile, since its count of Score titles ends the loop. The
 * presses go through WidgetPointOf, so they follow the window's current placement of the table.
 */
#include "window_fixture.h"

#include "dialogs/tfrm_points.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTest>

namespace {

// Set before main() runs, ahead of the first QSettings, which fixes its configuration
// directory for the rest of the process.
struct ScratchHomes {
    // Members are initialised before this body runs, so both directories exist when their paths
    // are exported.
    ScratchHomes() {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    }
    QTemporaryDir config{QDir::tempPath() + QStringLiteral("/mavo-config-XXXXXX")};
    QTemporaryDir data{QDir::tempPath() + QStringLiteral("/mavo-data-XXXXXX")};
};
const ScratchHomes scratchHomes;

} // namespace

FreshSettings::FreshSettings() {
    // A value that could not be written earlier in the process (the file was unwritable)
    // is still pending in QSettings; it is written out first, so that it goes with the file.
    QString file;
    {
        QSettings settings(QStringLiteral("Mavo"), QStringLiteral("Mavo"));
        settings.sync();
        file = settings.fileName();
    }
    // The QSettings object is gone by now, so its destructor cannot write the file back; a missing
    // file just makes this return false.
    QFile::remove(file);
}

bool ShowAndSettle(TfrmMavo& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // Exposure alone does not prove a repaint, so events are processed until none is wanted or
    // scheduled; false if that outlasts qWaitFor's default timeout.
    return QTest::qWaitFor([&] { return !window.NeedsPaint && !window.PaintTimer.isActive(); });
}

// The human's chooser: the first contract still open is ticked, then OK.
void AnswerAsThePlayer(QWidget* modal) {
    if (auto* games = modal->findChild<QListWidget*>(); games && games->isEnabled()) {
        for (int row = 0; row < games->count(); ++row) {
            QListWidgetItem* item = games->item(row);
            if ((item->flags() & Qt::ItemIsEnabled) && item->checkState() == Qt::Unchecked) {
                games->setCurrentRow(row);
                item->setCheckState(Qt::Checked);
                break;
            }
        }
    }
    AcceptModal(modal);
}

// The origin is in device pixels, so the division comes last: with origin (10, 20), scale 2 and
// ratio 2, table point (100, 50) becomes device (210, 120), then widget (105, 60).
QPoint WidgetPointOf(const TfrmMavo& window, QPointF tablePoint) {
    const TableViewport& viewport = window.Viewport();
    const QPointF device = QPointF(viewport.Origin()) + tablePoint * viewport.Scale();
    return (device / viewport.DevicePixelRatio()).toPoint();
}

int PlayFirstContractByPresses(TfrmMavo& window, const ModalAnswerer& answerer) {
    window.findChild<QAction*>("miNew")->trigger();
    int presses = 0;
    while (answerer.Titles.count(mavo::TfrmPoints::tr("Score")) == 0) {
        if (++presses > 40)
            return -1;
        const mavo::TCards& hand = window.CardTable().Seats[mavo::HumanSeat];
        int slot = 0;
        while (slot < mavo::HandSize && !window.IsLegalClick(mavo::layout::HandSlotPlace(slot).x,
                                                             mavo::layout::HandOrigin.y))
            ++slot;
        if (slot == mavo::HandSize)
            return -1;
        const mavo::layout::Point corner = mavo::layout::HandSlotPlace(slot);
        const QPointF centre(corner.x + mavo::layout::CardWidth / 2.0,
                             corner.y + mavo::layout::CardHeight / 2.0);
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, WidgetPointOf(window, centre));
        // A card still in the pressed slot means failure only while no Score dialog has been
        // answered; after that the contract is over and the slot no longer matters.
        if (hand.Cards[slot] != mavo::NoCard &&
            answerer.Titles.count(mavo::TfrmPoints::tr("Score")) == 0)
            return -1;
    }
    return presses;
}

void SetUpWistTrick(TfrmMavo& window) {
    mavo::MavoTable& table = window.CardTable();
    table.StartMatch();
    table.ChoosePending = false;
    table.CurrentGame = mavo::Wist;
    table.PlayedGames[0][mavo::Wist] = true;
    table.Leader = 1;
    // The four hands together hold each card from 0 to 31 exactly once; keep it so when changing
    // one.
    table.Seats[0].Cards = {11, 2, 8, 0, 3, 10, 1, 9};
    table.Seats[1].Cards = {4, 5, 6, 7, 12, 13, 14, 15};
    table.Seats[2].Cards = {16, 17, 18, 19, 20, 21, 22, 23};
    table.Seats[3].Cards = {24, 25, 26, 27, 28, 29, 30, 31};
    // Seats 1, 2 and 3 play in that order, starting with the leader, which leaves seat 0 to
    // complete the trick.
    for (int seat = 1; seat < mavo::SeatCount; ++seat)
        table.ComputerPlay(table.Seats[seat], seat - 1);
    table.AcceptClicks = true;
    window.RequestPaint();
}
