#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <optional>

// The player's remembered choices: QSettings("Mavo", "Mavo") in its native format, on
// Linux the text file $XDG_CONFIG_HOME/Mavo/Mavo.conf.
//
// Every getter checks its own key and falls back to the default (or nullopt) when the
// value is missing, of the wrong type or out of range, so one bad line never spoils the
// others and the program never fails on its settings. Every setter writes the file at
// once, so a program that is killed loses nothing; a value the getter would refuse is not
// written. A file or directory that cannot be read or written only means that nothing is
// remembered. Only a regular file is read or written: anything else under the file's name
// (a FIFO, a device, a directory) is left alone, and the values of this run stay in memory.
class AppSettings {
public:
    // The longest player name kept, in the characters the name input box counts.
    static constexpr int MaxNameLength = 255;

    AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Player/Name: at most MaxNameLength characters; an empty name is a name.
    std::optional<QString> playerName() const;
    void setPlayerName(const QString& name);

    // Table/Font: QFont::toString().
    std::optional<QFont> tableFont() const;
    void setTableFont(const QFont& font);

    // Table/Colour: "#rrggbb".
    std::optional<QColor> tableColour() const;
    void setTableColour(const QColor& colour);

    // Table/ScaleToWindow: "true" or "false"; false by default.
    bool scaleToWindow() const;
    void setScaleToWindow(bool scale);

    // Play/Opponents: the name of a kind of computer player that the window offers, or
    // "classic"; "classic" by default.
    QString opponents() const;
    void setOpponents(const QString& kind);

    // Table/Aids: "true" or "false"; false (the default table) by default.
    bool tableAids() const;
    void setTableAids(bool on);

    // Window/Geometry: the main window's place, size and maximised state as
    // QWidget::saveGeometry() gives them, in Base64; kept only while Table Aids are on.
    std::optional<QByteArray> windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

    // Play/TrickPauseMs: one of mavo::TrickPauses; mavo::DefaultTrickPauseMs by default.
    int trickPauseMs() const;
    void setTrickPauseMs(int milliseconds);

    // The file the settings live in (whether or not it exists).
    QString fileName() const { return fileName_; }

private:
    // The key's value when it was stored as text; nothing otherwise.
    std::optional<QString> text(const char* key) const;
    QVariant value(const char* key) const;
    void write(const char* key, const QString& value);

    QString fileName_;
    // The file's store; none while the name is taken by something that is no file.
    std::optional<QSettings> settings_;
    // Values kept for this run only, where the file could not take them.
    QVariantMap memory_;
};
