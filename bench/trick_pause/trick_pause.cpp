// How long a completed trick stays on the screen at each trick pause: from the direct
// repaint that puts the full trick on the screen to the first paint of the table after
// the trick has been cleared. Plays six tricks of "Wist" at each setting on the real
// window and prints the median, the shortest and the longest time.
// Run it on purpose, on the platform to be measured (under Xvfb: QT_QPA_PLATFORM=xcb).
#include "engine/random_source.h"
#include "ui/table_layout.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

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
    void Pause(int milliseconds) override {
        TfrmMavo::Pause(milliseconds);
        awaitingClearedTrick_ = true;
    }
    int ChooseContract() override { return mavo::Wist; }
    void ShowScores() override {}

    // The table's first paint once the pause is over ends the measurement.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Table() && event->type() == QEvent::Paint && awaitingClearedTrick_) {
            awaitingClearedTrick_ = false;
            Shown.push_back(static_cast<double>(clock_.nsecsElapsed() - shownAt_) / 1e6);
        }
        return TfrmMavo::eventFilter(watched, event);
    }

    void StartClock() {
        clock_.start();
        Table()->installEventFilter(this);
    }

    std::vector<double> Shown; // milliseconds, one per trick

private:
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
    for (int setting : Settings) {
        QTemporaryDir directory;
        mavo::SeededRandom random(11);
        TimedWindow window(random, (directory.path() + "/mavo").toStdString());
        window.CardTable().TrickPauseMs = setting;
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
            QElapsedTimer wait;
            wait.start();
            while (window.Shown.size() == before && wait.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::vector<double> shown = window.Shown;
        std::sort(shown.begin(), shown.end());
        if (shown.empty())
            return 1;
        std::printf("Trick Pause %4d ms: the full trick shows for %.1f ms (median of %zu; "
                    "%.1f to %.1f)\n",
                    setting, shown[shown.size() / 2], shown.size(), shown.front(), shown.back());
    }
    return 0;
}
