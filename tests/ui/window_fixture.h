#pragma once

#include "engine/random_source.h"
#include "support/modal_answerer.h"
#include "support/picture_checks.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QWidget>

// The main window, whose host does not wait out the trick pause: tests play whole
// matches without its three seconds.
class QuickWindow : public TfrmMavo {
public:
    using TfrmMavo::TfrmMavo;
    bool Pause(int) override { return false; }
};

// The windows of a test program keep their settings, and a records file that falls back
// to the data directory, in scratch directories of that process, never in the home of
// whoever runs the tests. Making one of these removes the settings file, so that the next
// window starts as the program does without one.
struct FreshSettings {
    FreshSettings();
};

// A main window as the program makes it, without a settings file, with its records file
// in a fresh directory of its own and a fixed random stream, so that every run deals the
// same cards.
struct WindowUnderTest {
    explicit WindowUnderTest(std::uint32_t seed = 7)
        : random(seed), window(random, (directory.path() + QStringLiteral("/mavo")).toStdString()) {
    }

    FreshSettings settings;
    QTemporaryDir directory;
    mavo::SeededRandom random;
    QuickWindow window;
};

// The human's chooser: the first contract still open is ticked, then OK; every other box
// and dialog as AcceptModal answers it.
void AnswerAsThePlayer(QWidget* modal);

// The point of the table widget (logical pixels) that shows a table point, as the window
// places the table now.
QPoint WidgetPointOf(const TfrmMavo& window, QPointF tablePoint);

// Starts a match and plays its first contract to its end (the standings shown) by presses
// at the centres of the hand's legal cards, as the window places them on the screen. Each
// press must take the card pressed. Returns the number of presses, -1 on a failure.
int PlayFirstContractByPresses(TfrmMavo& window, const ModalAnswerer& answerer);

// Shows the window and waits until its first repaint has been carried out.
bool ShowAndSettle(TfrmMavo& window);

// "Wist" with Jack to lead: Jack leads the jack of hearts, Sandra and Ben follow with what
// they have, and the player (hearts and spades seven to ten, the nine of hearts in slot 1)
// completes the trick.
void SetUpWistTrick(TfrmMavo& window);
