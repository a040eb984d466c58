#pragma once

#include <QIcon>
#include <QImage>

namespace mavo {

inline constexpr int CheckMarkSize = 18;

// The OK buttons' glyph, drawn by the program: a green check mark, and for a disabled
// button the same mark embossed in grey.
QImage CheckMarkImage(bool enabled);
// Both images as one icon (normal and disabled mode).
QIcon CheckMarkIcon();

} // namespace mavo
