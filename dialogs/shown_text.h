#pragma once

#include <QString>

// Texts the windows show that come from outside the program (the history file, a name, a
// path), made safe to show: cut to a length a view can lay out, and never taken for
// markup.
namespace mavo {

// A player's name read from the history, cut to the longest name the Options let a player
// type (AppSettings::MaxNameLength), never inside a character. A history may hold a name of
// any length, and a view lays a name out whole.
QString HistoryNameText(const QString& name);

// Any other short text from the history (a kind of opponents, a time that could not be
// read): at most as long as a name, with an ellipsis where it was cut.
QString ShortHistoryText(const QString& text);

// A note from the history: at most a few lines' worth, with an ellipsis where it was cut.
QString HistoryNoteText(const QString& note);

// A tooltip that shows the text as it is written. Qt's tooltips take any text that looks
// like markup (Qt::mightBeRichText) for rich text, which would lay out tags and load the
// images they name; such a text is escaped into rich text that shows the same characters.
// Any other text is its own tooltip.
QString PlainToolTip(const QString& text);

} // namespace mavo
