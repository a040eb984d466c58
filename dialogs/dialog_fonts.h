#pragma once

#include <QColor>
#include <QFont>

namespace mavo {

// The dialogs' face: "MS Sans Serif" where it is installed, else the system's general
// sans-serif face, at an exact pixel height.
QFont DialogFont(int pixelSize, bool bold = false, bool underline = false);

// The fixed colours of the dialogs' text and lists.
inline const QColor DialogBlue(0, 0, 255);
inline const QColor DialogBlack(0, 0, 0);
inline const QColor DialogGray(128, 128, 128);
inline const QColor DialogAqua(0, 255, 255);

} // namespace mavo
