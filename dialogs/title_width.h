#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace mavo {

// The width a window needs for its title on a title bar: the title in a bold face of the
// application's font, a close box of about the bar's height, and the bar's margins.
int TitleBarWidth(const QString& title);

// Widens a message box, where its text and buttons alone would make it narrower, so that
// a window manager has room for the whole title (titles such as "Information" can be
// longer in other languages than the box's text).
void FitBoxToTitle(QMessageBox& box);

// An error box with one OK button whose text is shown as it is written (paths, the
// database's messages and names may look like markup), as wide as its title needs.
void ShowPlainErrorBox(QWidget* owner, const QString& title, const QString& text);

} // namespace mavo
