#include "ui/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The language of the live Translations; there is at most one at a time.
QString activeLanguage;

// A locale name as the environment writes it ("de_AT.UTF-8@euro") without its character
// set and modifier ("de_AT"), which QLocale does not read.
QString LocaleLanguage(const QString& locale) {
    const qsizetype end = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? locale : locale.left(end);
}

} // namespace

Translations::Translations(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            break;
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(wanted.language());
        if (!game_.load(QStringLiteral(":/i18n/mavo_") + code))
            continue;
        language_ = code;
        QCoreApplication::installTranslator(&game_);
        // Numbers and dates as the language writes them ("1,5 Sekunden").
        previousLocale_ = QLocale();
        QLocale::setDefault(wanted);
        // Qt's standard buttons (Yes, No, Cancel) and its font and colour dialogs; where
        // the system has no translation of Qt's, they stay in English.
        if (qt_.load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        break;
    }
    activeLanguage = language_;
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
    if (!language_.isEmpty())
        QLocale::setDefault(previousLocale_);
    activeLanguage.clear();
}

Translations Translations::FromSystem() {
    // The message locale as gettext finds it; Qt would let LANGUAGE speak even for C.
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    const QString name = LocaleLanguage(messages);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return Translations(QStringList());
    // LANGUAGE's list, most wanted first, and then the message locale itself: a list of
    // languages the game does not speak falls back to the locale's language, not to English.
    QStringList languages;
    for (const QString& entry :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages.append(LocaleLanguage(entry));
    languages.append(name);
    return Translations(languages);
}

QString CurrentLanguage() {
    return activeLanguage;
}

QString LocalisedResource(const QString& path) {
    if (!activeLanguage.isEmpty()) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString localised = QStringLiteral(":/") + path.left(dot) + QLatin1Char('_') +
                                  activeLanguage + path.mid(dot);
        if (QFile::exists(localised))
            return localised;
    }
    return QStringLiteral(":/") + path;
}
