#pragma once

#include <QPointer>
#include <QTextBrowser>

class QWidget;

// The program's help: the rules page for players in a window of its own. It stands in
// for an external help viewer and carries the viewer's title.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    static constexpr const char* Title = QT_TR_NOOP("Quorvel Help");

    // A top-level window owned by `owner`: it closes with the program, is not modal and
    // deletes itself when the user closes it.
    explicit HelpWindow(QWidget* owner = nullptr);
};

// The Contents command: restores and raises the help window that `open` holds, or opens
// one over owner and keeps it there. There is never more than one.
void ShowHelpContents(QPointer<HelpWindow>& open, QWidget* owner);
