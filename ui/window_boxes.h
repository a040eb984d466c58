#pragma once

#include "engine/table_host.h"

#include <QString>

class QWidget;

// The message boxes of the main window: one OK button, the icon and caption of their kind
// ("Information", "Error", "Confirm"). Returns once the box has closed.
void ShowWindowBox(QWidget* owner, mavo::MessageKind kind, const QString& text);

// The exit question, "Are you sure to exit?" with Yes (the default) and No (Escape).
// True when the close may go on: on Yes, and when the box was closed without an answer
// (its close box, the window manager); only No keeps the window.
bool AskExitQuestion(QWidget* owner);
