// How sharp the cards of the hand are on the screen: the table is drawn as the window
// shows it (run with QT_SCALE_FACTOR=2 or 1.5), the widget is grabbed, and each of the
// hand's eight cards is compared with the same card drawn directly at that device size by
// `mavo-artgen --card-size WxH DIR`, composed over white.
//
//   card_crispness DIR/cards.png
//
// prints the mean absolute difference per channel (levels of 255) over the eight cards,
// and the share of 2 x 2 blocks of device pixels inside them that are one colour (a card
// enlarged by pixel doubling has nothing else).
#include "bench/measured_window.h"
#include "ui/table_view.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const MeasuringEnvironment environment;
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: card_crispness DIR/cards.png (from mavo-artgen --card-size)\n");
        return 2;
    }
    const QImage strip(QString::fromLocal8Bit(argv[1]));
    if (strip.isNull()) {
        std::fprintf(stderr, "card_crispness: cannot read %s\n", argv[1]);
        return 1;
    }
    const QSize card(strip.width() / 4, strip.height() / 9);

    MeasuredWindow measured;
    TfrmMavo& window = measured.window;
    window.CardTable().CurrentGame = mavo::Wist;
    const std::array<int, 8> hand{0, 9, 18, 27, 4, 13, 22, 31};
    for (int slot = 0; slot < 8; ++slot)
        window.CardTable().Seats[0].Cards[slot] = hand[slot];
    window.RepaintTable();
    const qreal ratio = window.Table()->devicePixelRatio();
    const QImage shown = window.Table()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    long long difference = 0;
    long long pixels = 0;
    long long blocks = 0;
    long long uniformBlocks = 0;
    for (int slot = 0; slot < 8; ++slot) {
        const int index = hand[slot] + 1;
        QImage direct(card, QImage::Format_RGB32);
        direct.fill(Qt::white);
        QPainter(&direct).drawImage(
            QPoint(0, 0), strip,
            QRect(QPoint((index % 4) * card.width(), (index / 4) * card.height()), card));
        const QPoint place(qRound((20 + 74 * slot) * ratio), qRound(25 * ratio));
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                const QRgb a = shown.pixel(place + QPoint(x, y));
                const QRgb b = direct.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
                pixels += 3;
            }
        }
        // Blocks on the device grid, inside the card's border.
        for (int y = place.y() + 4; y + 1 < place.y() + card.height() - 4; y += 2) {
            for (int x = place.x() + 4; x + 1 < place.x() + card.width() - 4; x += 2) {
                const QRgb p = shown.pixel(x, y);
                ++blocks;
                if (shown.pixel(x + 1, y) == p && shown.pixel(x, y + 1) == p &&
                    shown.pixel(x + 1, y + 1) == p)
                    ++uniformBlocks;
            }
        }
    }
    std::printf("device pixel ratio %.2f, card %dx%d\n", ratio, card.width(), card.height());
    std::printf("mean absolute difference per channel: %.3f levels of 255\n",
                double(difference) / pixels);
    std::printf("one-colour 2x2 blocks inside the cards: %.1f %%\n",
                100.0 * uniformBlocks / blocks);
    return 0;
}
