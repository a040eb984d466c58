// The cost of Animate Cards on the real window.
//
// Frames: each movement the window shows (a deal, a card from each seat, a trick gathered)
// is run at its real pace, and every frame is timed as the window does it: the moved
// cards advanced and the part of the table they cover painted and put on the screen at
// once (QWidget::repaint). Beside them, a whole-table repaint (what a frame would cost if
// the table were drawn anew each time). Then one real move is played through the runner
// with the option on, and once the table is still the window is left alone: its main
// thread's wake-ups (voluntary context switches) and timer events are counted.
//
// Usage: card_motion_bench [ROUNDS=5] [STILL_SECONDS=5]
// Run under Xvfb (QT_QPA_PLATFORM=xcb) or offscreen; QT_SCALE_FACTOR=2 for a dense screen.
#include "engine/random_source.h"
#include "ui/card_movement.h"
#include "ui/input_wait.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Waits in the event loop until the condition holds (or ten seconds pass).
template <typename Condition> bool WaitFor(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// "Wist", the player to lead the nine of hearts, every other seat with cards to follow.
void SetUpTrick(TfrmMavo& window) {
    mavo::MavoTable& table = window.CardTable();
    table.StartMatch();
    table.ChoosePending = false;
    table.CurrentGame = mavo::Wist;
    table.PlayedGames[0][mavo::Wist] = true;
    table.Leader = 0;
    table.Seats[0].Cards = {11, 2, 8, 0, 3, 10, 1, 9};
    table.Seats[1].Cards = {4, 5, 6, 7, 12, 13, 14, 15};
    table.Seats[2].Cards = {16, 17, 18, 19, 20, 21, 22, 23};
    table.Seats[3].Cards = {24, 25, 26, 27, 28, 29, 30, 31};
    table.AcceptClicks = true;
    window.RequestPaint();
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

long MainThreadWakeups() {
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    }
    return -1;
}

// Counts the timer events delivered anywhere in the program.
class TimerCounter : public QObject {
public:
    int Timers = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++Timers;
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    // Settings and records in scratch directories, never the user's.
    QTemporaryDir config;
    QTemporaryDir data;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int stillSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    mavo::SeededRandom random(7);
    TfrmMavo window(random, (data.path() + QStringLiteral("/mavo")).toStdString());
    window.show();
    if (!WaitFor([&] { return window.isVisible() && !window.NeedsPaint; })) {
        std::fprintf(stderr, "the window never showed\n");
        return 1;
    }
    window.findChild<QAction*>("miAnimateCards")->trigger();
    SetUpTrick(window);
    WaitFor([&] { return !window.NeedsPaint; });

    // --- Frames ---
    mavo::TableSnapshot trick = window.Snapshot();
    trick.Trick = {2, 4, 16, 24};
    std::vector<mavo::CardMovement> movements;
    movements.push_back(mavo::DealMovement(mavo::DefaultTrickPauseMs, true));
    for (int seat = 0; seat < mavo::SeatCount; ++seat)
        movements.push_back(mavo::PlayMovement(trick, window.CardTable().Seats[0].Cards, seat,
                                               trick.Trick[seat], mavo::DefaultTrickPauseMs));
    movements.push_back(mavo::GatherMovement(trick, 1, mavo::DefaultTrickPauseMs));

    CardAnimator& animator = window.Animator();
    std::vector<double> frames;
    for (int round = 0; round < rounds; ++round) {
        for (const mavo::CardMovement& movement : movements) {
            if (!animator.Start(movement, [] {})) {
                std::fprintf(stderr, "a movement could not start\n");
                return 1;
            }
            window.RepaintTable();
            window.Table()->repaint();
            QElapsedTimer clock;
            clock.start();
            while (animator.Moving() && clock.elapsed() < movement.DurationMs()) {
                QElapsedTimer frame;
                frame.start();
                const QRegion dirty = animator.Advance();
                if (!dirty.isEmpty())
                    window.Table()->repaint(dirty);
                frames.push_back(static_cast<double>(frame.nsecsElapsed()) / 1e6);
                QThread::msleep(CardAnimator::FrameMs);
            }
            WaitFor([&] { return !animator.Moving(); });
        }
    }
    std::vector<double> whole;
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer frame;
        frame.start();
        window.RepaintTable();
        window.Table()->repaint();
        whole.push_back(static_cast<double>(frame.nsecsElapsed()) / 1e6);
    }

    const qreal ratio = window.Table()->devicePixelRatioF();
    std::printf("platform %s, device pixel ratio %.2f, %d rounds\n",
                qPrintable(QGuiApplication::platformName()), ratio, rounds);
    std::printf("%-34s %7s %8s %8s %8s\n", "", "frames", "p50 ms", "p99 ms", "max ms");
    std::printf("%-34s %7zu %8.3f %8.3f %8.3f\n", "movement frame (moved cards only)",
                frames.size(), Percentile(frames, 0.5), Percentile(frames, 0.99),
                Percentile(frames, 1.0));
    std::printf("%-34s %7zu %8.3f %8.3f %8.3f\n", "whole-table repaint, for scale", whole.size(),
                Percentile(whole, 0.5), Percentile(whole, 0.99), Percentile(whole, 1.0));

    // --- Still ---
    // One real move with the option on: the player's card, the three others, the pause
    // (shortest), the trick to its winner and the next trick's first cards, all moving.
    SetUpTrick(window);
    window.CardTable().TrickPauseMs = 750;
    WaitFor([&] { return !window.NeedsPaint; });
    int started = 0;
    QObject::connect(&animator, &CardAnimator::Started, [&] { ++started; });
    window.HandleClick(mavo::layout::HandSlotCentre(1).x, mavo::layout::HandSlotCentre(1).y, false);
    const bool atRest = WaitFor([&] {
        return window.CardTable().AcceptClicks && !animator.Moving() &&
               !window.PaintTimer.isActive() && !window.Wait().Running();
    });
    TimerCounter counter;
    app.installEventFilter(&counter);
    const long before = MainThreadWakeups();
    // The one timer of the measurement ends it; the window's own would show as more.
    // (The application's own quit would ask the window's exit question.)
    QEventLoop still;
    QTimer::singleShot(stillSeconds * 1000, &still, &QEventLoop::quit);
    still.exec();
    const long after = MainThreadWakeups();
    app.removeEventFilter(&counter);
    std::printf("real move: %d movements, table still: %s, frame timer active: %s\n", started,
                atRest ? "yes" : "NO", animator.FrameTimer().isActive() ? "YES" : "no");
    std::printf("still for %d s: main-thread wake-ups %ld (the measurement's own end timer "
                "included), timer events %d (the end timer's included)\n",
                stillSeconds, after - before, counter.Timers);
    return 0;
}
