/*
 * Every dialog font gets its family from a single lookup, which tries one preferred face before
 * the system's own, and its size in pixels, so text fits the same boxes at any DPI.
 */
#include "dialogs/dialog_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace mavo {

namespace {

QString DialogFamily() {
    const QString preferred = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(preferred))
        return preferred;
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // The generic name is the last resort, so the family is never empty.
    return system.isEmpty() ? QStringLiteral("Sans Serif") : system;
}

} // namespace

QFont DialogFont(int pixelSize, bool bold, bool underline) {
    QFont font(DialogFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace mavo
