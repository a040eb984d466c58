#include "dialogs/shown_text.h"

#include "ui/app_settings.h"

#include <QChar>
#include <QTextDocument>

namespace mavo {

namespace {

// Longer than a note the game writes, short enough for any tooltip.
constexpr qsizetype NoteLength = 1000;

// The first `length` UTF-16 units of the text, one fewer where the last would be the first
// half of a surrogate pair.
QString Cut(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString CutWithEllipsis(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    return Cut(text, length - 1) + QChar(0x2026);
}

} // namespace

QString HistoryNameText(const QString& name) {
    return Cut(name, AppSettings::MaxNameLength);
}

QString ShortHistoryText(const QString& text) {
    return CutWithEllipsis(text, AppSettings::MaxNameLength);
}

QString HistoryNoteText(const QString& note) {
    return CutWithEllipsis(note, NoteLength);
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    // Kept on its lines as a plain tooltip keeps it, with no wrapping of its own.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace mavo
