// How long a completed trick stays on the screen at each trick pause: from the direct
// repaint that puts the full trick on the screen to the first paint of the table after
// the trick has been cleared. Plays six tricks of "Wist" at each setting on the real
// window and prints the median, the shortest and the longest time.
// Run it on purpose, on the platform to be measured (under Xvfb: QT_QPA_PLATFORM=xcb).
//
// With --aids, Table Aids is on and a key is pressed 300 ms into each trick pause: it
// prints how long the table takes from that key to its first paint with the trick cleared.
//
// In every pause, 300 ms in, a screen reader's question is put to the table through the
// event loop (as assistive technology's requests arrive): it prints how long after it was
// asked the question was answered.
#include "engine/random_source.h"
#include "geometry/table_layout.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int TricksPerSetting = 6;
constexpr int Settings[] = {3000, 1500, 750};

// The window with a clock on the trick's display; it plays the first contract only.
class TimedWindow : public TfrmMavo {
public:
    using TfrmMavo::TfrmMavo;

    void RepaintNow() override {
        TfrmMavo::RepaintNow();
        shownAt_ = clock_.nsecsElapsed();
    }
    bool Pause(int milliseconds) override {
        if (PressKeyInPause) {
            // The key arrives as the window system would deliver it, through the event loop.
            QTimer::singleShot(KeyAfterMs, this, [this] {
                keyAt_ = clock_.nsecsElapsed();
                QCoreApplication::postEvent(
                    Table(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
            });
        }
        const qint64 askedAt = clock_.nsecsElapsed() + qint64{KeyAfterMs} * 1'000'000;
        QTimer::singleShot(KeyAfterMs, this, [this, askedAt] {
            const QString name =
                QAccessible::queryAccessibleInterface(Table())->text(QAccessible::Name);
            if (!name.isEmpty())
                Answered.push_back(static_cast<double>(clock_.nsecsElapsed() - askedAt) / 1e6);
        });
        awaitingClearedTrick_ = true;
        return TfrmMavo::Pause(milliseconds);
    }
    int ChooseContract() override { return mavo::Wist; }
    void ShowScores() override {}

    // The table's first paint once the pause is over ends the measurement.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Table() && event->type() == QEvent::Paint && awaitingClearedTrick_) {
            awaitingClearedTrick_ = false;
            const qint64 from = PressKeyInPause ? keyAt_ : shownAt_;
            Shown.push_back(static_cast<double>(clock_.nsecsElapsed() - from) / 1e6);
        }
        return TfrmMavo::eventFilter(watched, event);
    }

    void StartClock() {
        clock_.start();
        Table()->installEventFilter(this);
    }

    std::vector<double> Shown;    // milliseconds, one per trick
    std::vector<double> Answered; // milliseconds from a question to its answer, one per pause
    bool PressKeyInPause = false;
    static constexpr int KeyAfterMs = 300;

private:
    qint64 keyAt_ = 0;
    QElapsedTimer clock_;
    qint64 shownAt_ = 0;
    bool awaitingClearedTrick_ = false;
};

int LegalSlot(const TfrmMavo& window) {
    for (int slot = 0; slot < mavo::HandSize; ++slot) {
        const mavo::layout::Point centre = mavo::layout::HandSlotCentre(slot);
        if (window.IsLegalClick(centre.x, centre.y))
            return slot;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool aids = QCoreApplication::arguments().contains(QStringLiteral("--aids"));
    // The settings of this run stay in a directory of its own.
    QTemporaryDir settingsHome;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    for (int setting : Settings) {
        QTemporaryDir directory;
        mavo::SeededRandom random(11);
        TimedWindow window(random, (directory.path() + "/mavo").toStdString());
        window.CardTable().TrickPauseMs = setting;
        if (aids) {
            // On, whatever the last window of this run left in the settings.
            QAction* item = window.findChild<QAction*>("miTableAids");
            if (!item->isChecked())
                item->trigger();
            window.PressKeyInPause = true;
        }
        window.show();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QApplication::processEvents();
        window.StartClock();
        window.CardTable().NewMatch();
        while (static_cast<int>(window.Shown.size()) < TricksPerSetting) {
            const int slot = LegalSlot(window);
            if (slot < 0)
                break;
            const std::size_t before = window.Shown.size();
            const mavo::layout::Point centre = mavo::layout::HandSlotCentre(slot);
            window.HandleClick(centre.x, centre.y, false);
            // The pause runs on the window's timers: the table takes the next press once
            // the trick has gone and the seats before the player have played.
            QElapsedTimer wait;
            wait.start();
            while ((window.Shown.size() == before || !window.CardTable().AcceptClicks) &&
                   wait.elapsed() < setting + 2000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::vector<double> shown = window.Shown;
        std::sort(shown.begin(), shown.end());
        std::vector<double> answered = window.Answered;
        std::sort(answered.begin(), answered.end());
        if (shown.empty() || answered.empty())
            return 1;
        std::printf("Trick Pause %4d ms: a screen reader's question asked in the pause is "
                    "answered after %.1f ms (median of %zu; longest %.1f)\n",
                    setting, answered[answered.size() / 2], answered.size(), answered.back());
        if (aids)
            std::printf("Trick Pause %4d ms, Table Aids: from a key %d ms into the pause to "
                        "the cleared trick %.1f ms (median of %zu; %.1f to %.1f)\n",
                        setting, TimedWindow::KeyAfterMs, shown[shown.size() / 2], shown.size(),
                        shown.front(), shown.back());
        else
            std::printf("Trick Pause %4d ms: the full trick shows for %.1f ms (median of %zu; "
                        "%.1f to %.1f)\n",
                        setting, shown[shown.size() / 2], shown.size(), shown.front(),
                        shown.back());
    }
    return 0;
}
