// How long Continue takes: from Return in the History window on a match left in its 31st
// contract to the table drawn with that match, on the real window. The match is made
// first by a silent table that writes the history as the window does (the player pressing
// its first legal card), once with Classic and once with Strong opponents; each is then
// continued RUNS times.
//
//   history_continue [RUNS=20]     (QT_QPA_PLATFORM=xcb under Xvfb for a real screen;
//                                   offscreen by default)
#include "bench/measured_window.h"
#include "bench/silent_table.h"
#include "dialogs/history_dialog.h"
#include "engine/players/strong_player.h"
#include "history/history_database.h"
#include "history/history_location.h"
#include "history/match_writer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The silent table's host, writing the history as the window's host does.
class RecordingHost : public mavo::bench::SilentHost {
public:
    explicit RecordingHost(mavo::history::MatchWriter& writer) : writer_(writer) {}
    // The player takes the first open contract, as a player does: without the table's dice.
    int ChooseContract() override {
        if (table->Chooser != mavo::HumanSeat)
            return table->PickComputerContract();
        const auto& chosen = table->PlayedGames[mavo::HumanSeat];
        return static_cast<int>(std::find(chosen.begin(), chosen.end(), false) - chosen.begin());
    }
    void EventShown(const mavo::MatchEvent& event) override { writer_.Observe(*table, event); }

private:
    mavo::history::MatchWriter& writer_;
};

// A match with the given opponents, left after three presses into its 31st contract.
qint64 MatchLeftAtContract31(const char* opponents) {
    mavo::history::HistoryDatabase history(mavo::history::DefaultHistoryPath());
    mavo::history::MatchWriter writer(history);
    RecordingHost host(writer);
    mavo::SeededRandom random(2024);
    mavo::MavoTable table(host, random);
    host.table = &table;
    mavo::players::StrongPlayer strong;
    if (std::string_view(opponents) == "strong") {
        for (int seat = 1; seat < mavo::SeatCount; ++seat)
            table.SetComputerPlayer(seat, &strong);
    }
    writer.StartMatch(random.State(), "You",
                      {mavo::history::HumanKind, opponents, opponents, opponents});
    table.NewMatch();
    int pressesInto31 = 0;
    while (table.GamesPlayed < 30 || pressesInto31 < 3) {
        pressesInto31 += table.GamesPlayed == 30 ? 1 : 0;
        const mavo::SeatView human(table, mavo::HumanSeat,
                                   table.CurrentGame == mavo::MavoLayout
                                       ? mavo::SeatView::Ask::LayoutCard
                                       : mavo::SeatView::Ask::TrickCard);
        table.PlaySlot(human.FirstLegal());
    }
    return *writer.MatchId();
}

// Opens Info > History, presses Return on the match and returns the milliseconds from the
// Return to the table drawn.
double TimeContinue(TfrmMavo& window, qint64 match) {
    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<mavo::HistoryDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll.stop();
        QTreeWidget* list = dialog->MatchList();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toLongLong() == match)
                list->setCurrentItem(list->topLevelItem(row));
        }
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
    });
    poll.start();
    window.findChild<QAction*>(QStringLiteral("miHistory"))->trigger();
    while (window.NeedsPaint || window.PaintTimer.isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void Report(const char* kind, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-8s %3zu continues  median %6.1f ms  worst %6.1f ms\n", kind, times.size(),
                times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const MeasuringEnvironment environment;
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const qint64 classic = MatchLeftAtContract31("classic");
    const qint64 strong = MatchLeftAtContract31("strong");
    MeasuredWindow measured;
    std::vector<double> classicTimes;
    std::vector<double> strongTimes;
    for (int run = 0; run < runs; ++run) {
        classicTimes.push_back(TimeContinue(measured.window, classic));
        strongTimes.push_back(TimeContinue(measured.window, strong));
    }
    std::printf("Return in the History window to the table drawn, a match left in contract 31 "
                "(%s)\n",
                qPrintable(QApplication::platformName()));
    Report("classic", classicTimes);
    Report("strong", strongTimes);
    return 0;
}
