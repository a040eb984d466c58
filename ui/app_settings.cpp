// The remembered settings, each key checked on its own when it is read.
#include "ui/app_settings.h"

#include "engine/players/player_kinds.h"
#include "engine/trick_pauses.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {

constexpr const char* NameKey = "Player/Name";
constexpr const char* FontKey = "Table/Font";
constexpr const char* ColourKey = "Table/Colour";
constexpr const char* ScaleKey = "Table/ScaleToWindow";
constexpr const char* AidsKey = "Table/Aids";
constexpr const char* OpponentsKey = "Play/Opponents";
constexpr const char* TrickPauseKey = "Play/TrickPauseMs";
constexpr const char* GeometryKey = "Window/Geometry";

bool IsOfferedPause(int milliseconds) {
    return std::ranges::find(mavo::TrickPauses, milliseconds) != mavo::TrickPauses.end();
}

// The default kind, or one that the window offers in its Options menu.
bool IsOfferedOpponent(const QString& name) {
    const mavo::players::PlayerKind* kind = mavo::players::FindPlayerKind(name.toStdString());
    return kind != nullptr &&
           (kind == &mavo::players::DefaultPlayerKind() || !kind->windowLabel.empty());
}

bool IsValidName(const QString& name) {
    return name.size() <= AppSettings::MaxNameLength;
}

// QFont::fromString() takes a family alone, or a size it cannot read, and quietly puts its
// own default size in; a description as QFont::toString() writes it starts with the family
// and then the point size and the pixel size, one of them positive.
bool HasFontSize(const QString& description) {
    const QStringList fields = description.split(QLatin1Char(','));
    if (fields.size() < 2)
        return false;
    bool isNumber = false;
    if (fields[1].toDouble(&isNumber) > 0 && isNumber)
        return true;
    return fields.size() > 2 && fields[2].toInt(&isNumber) > 0 && isNumber;
}

// The file QSettings("Mavo", "Mavo") keeps in its native format, found without opening it.
QString SettingsFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Mavo/Mavo.conf");
}

// Reading a FIFO waits for a writer, and a device may never end: only a regular file (or
// none yet) is the settings file.
bool IsSettingsFile(const QString& fileName) {
    const QFileInfo info(fileName);
    return !info.exists() || info.isFile();
}

} // namespace

AppSettings::AppSettings() : fileName_(SettingsFileName()) {
    // That one file alone, without the system-wide fallbacks: nothing else is read.
    if (IsSettingsFile(fileName_))
        settings_.emplace(fileName_, QSettings::NativeFormat);
}

QVariant AppSettings::value(const char* key) const {
    const QString name = QLatin1String(key);
    if (memory_.contains(name))
        return memory_.value(name);
    return settings_ ? settings_->value(name) : QVariant();
}

std::optional<QString> AppSettings::text(const char* key) const {
    // The native format reads every value back as text, except that an unquoted value
    // with commas comes back as a list and the @-forms as other types: all of those are
    // of the wrong type for a key whose value is one piece of text.
    const QVariant stored = value(key);
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

void AppSettings::write(const char* key, const QString& value) {
    // Looked at again: the file may have been replaced since the start.
    if (!settings_ || !IsSettingsFile(fileName_)) {
        memory_.insert(QLatin1String(key), value);
        return;
    }
    settings_->setValue(QLatin1String(key), value);
    // The file holds the key again: a value kept for the run alone no longer stands.
    memory_.remove(QLatin1String(key));
    // Straight to the disk; a failure (a read-only or missing directory) leaves the value
    // in force for this run only.
    settings_->sync();
}

std::optional<QString> AppSettings::playerName() const {
    std::optional<QString> name = text(NameKey);
    if (name && !IsValidName(*name))
        return std::nullopt;
    return name;
}

void AppSettings::setPlayerName(const QString& name) {
    if (IsValidName(name))
        write(NameKey, name);
}

std::optional<QFont> AppSettings::tableFont() const {
    QString description;
    const QVariant stored = value(FontKey);
    if (stored.typeId() == QMetaType::QString)
        description = stored.toString();
    else if (stored.typeId() == QMetaType::QStringList)
        // A description written by hand without quotes: its commas split it into a list.
        description = stored.toStringList().join(QLatin1Char(','));
    else
        return std::nullopt;

    if (!HasFontSize(description))
        return std::nullopt;
    QFont font;
    if (!font.fromString(description) || font.family().isEmpty())
        return std::nullopt;
    // fromString() sets the style name without marking it as set, and a widget given the
    // font would then take its own parent's style name instead.
    if (!font.styleName().isEmpty())
        font.setStyleName(font.styleName());
    return font;
}

void AppSettings::setTableFont(const QFont& font) {
    write(FontKey, font.toString());
}

std::optional<QColor> AppSettings::tableColour() const {
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const std::optional<QString> name = text(ColourKey);
    if (!name || !rgb.match(*name).hasMatch())
        return std::nullopt;
    return QColor::fromString(*name);
}

void AppSettings::setTableColour(const QColor& colour) {
    if (colour.isValid())
        write(ColourKey, colour.name(QColor::HexRgb));
}

bool AppSettings::scaleToWindow() const {
    return text(ScaleKey) == QStringLiteral("true");
}

void AppSettings::setScaleToWindow(bool scale) {
    write(ScaleKey, scale ? QStringLiteral("true") : QStringLiteral("false"));
}

bool AppSettings::tableAids() const {
    return text(AidsKey) == QStringLiteral("true");
}

void AppSettings::setTableAids(bool on) {
    write(AidsKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<QByteArray> AppSettings::windowGeometry() const {
    const std::optional<QString> value = text(GeometryKey);
    if (!value)
        return std::nullopt;
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        value->toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

void AppSettings::setWindowGeometry(const QByteArray& geometry) {
    write(GeometryKey, QString::fromLatin1(geometry.toBase64()));
}

QString AppSettings::opponents() const {
    const std::optional<QString> value = text(OpponentsKey);
    if (value && IsOfferedOpponent(*value))
        return *value;
    const std::string_view name = mavo::players::DefaultPlayerKind().name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void AppSettings::setOpponents(const QString& kind) {
    if (IsOfferedOpponent(kind))
        write(OpponentsKey, kind);
}

int AppSettings::trickPauseMs() const {
    const std::optional<QString> value = text(TrickPauseKey);
    if (!value)
        return mavo::DefaultTrickPauseMs;
    bool isNumber = false;
    const int milliseconds = value->toInt(&isNumber);
    return isNumber && IsOfferedPause(milliseconds) ? milliseconds : mavo::DefaultTrickPauseMs;
}

void AppSettings::setTrickPauseMs(int milliseconds) {
    if (IsOfferedPause(milliseconds))
        write(TrickPauseKey, QString::number(milliseconds));
}
