#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// Checks of drawn pictures: the window's retained surface, card art, what a widget shows.

// A card picture composed over white, as the table shows cards with transparent corners.
QImage OverWhite(const QImage& picture);

// The picture stands unchanged at topLeft of the surface.
bool ShowsPicture(const QImage& surface, QPoint topLeft, const QImage& picture);
bool IsAllColor(const QImage& surface, const QRect& area, const QColor& color);
// Some pixel of the area is near the colour (text is drawn with anti-aliasing).
bool HasPixelNear(const QImage& surface, const QRect& area, const QColor& color);
