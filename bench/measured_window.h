#pragma once

// The main window as the measuring programs draw it, on the surface and away from the
// player's own settings and records.

#include "engine/random_source.h"
#include "ui/tfrm_mavo.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

// Made before the QApplication: the offscreen platform unless another is named (no
// display is needed to draw onto the surface), and a settings directory of its own, so
// that what the program switches (Scale Table to Window) never lands in the player's
// settings file.
class MeasuringEnvironment {
public:
    MeasuringEnvironment() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", settingsHome_.path().toLocal8Bit());
    }

private:
    const QTemporaryDir settingsHome_;
};

// The main window with a fixed random stream and its records file in a directory of its
// own, shown, its first events handled.
struct MeasuredWindow {
    MeasuredWindow() : window(random, (directory.path() + QStringLiteral("/mavo")).toStdString()) {
        window.show();
        QApplication::processEvents();
    }

    const QTemporaryDir directory;
    mavo::SeededRandom random{1};
    TfrmMavo window;
};
