/*
 * Compares drawn images pixel by pixel, either exactly or within a tolerance per colour channel.
 */
#include "picture_checks.h"

#include <QPainter>

#include <cstdlib>

QImage OverWhite(const QImage& picture) {
    QImage card(picture.size(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter(&card).drawImage(0, 0, picture);
    return card;
}

// The cut-out is converted first because images of different formats never compare equal.
bool ShowsPicture(const QImage& surface, QPoint topLeft, const QImage& picture) {
    return surface.copy(QRect(topLeft, picture.size())).convertToFormat(picture.format()) ==
           picture;
}

// QRect's bottom and right are inclusive, hence <=. An empty area passes here but fails in
// HasPixelNear.
bool IsAllColor(const QImage& surface, const QRect& area, const QColor& color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (surface.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

bool HasPixelNear(const QImage& surface, const QRect& area, const QColor& color) {
    // A channel may differ by at most 63: 137 is near 200, 136 is not.
    const auto near = [](int a, int b) { return std::abs(a - b) < 64; };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = surface.pixelColor(x, y);
            if (near(pixel.red(), color.red()) && near(pixel.green(), color.green()) &&
                near(pixel.blue(), color.blue()))
                return true;
        }
    }
    return false;
}
