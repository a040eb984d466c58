#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The window's texts in the player's language. Of the given languages (the desktop's,
// most wanted first) the first that the game speaks is taken, together with Qt's own
// texts for its standard buttons and dialogs, and the language's way of writing numbers
// and dates (the default QLocale). The texts are written in English, which
// needs nothing loaded, and an English entry ahead of any translation keeps the game in
// English. Installed for as long as the object lives.
class Translations {
public:
    explicit Translations(const QStringList& uiLanguages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The desktop's languages, as the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
    // gives them. As with every program that speaks through gettext, a message locale of
    // C or POSIX means the program's own texts, whatever LANGUAGE says.
    static Translations FromSystem();

    // The language code of the translation in use ("de", "fr", "nl"), empty for English.
    QString Language() const { return language_; }

private:
    QTranslator game_;
    QTranslator qt_;
    QString language_;
    QLocale previousLocale_;
};

// The language of the translations in use, empty for English.
QString CurrentLanguage();

// The page or file of the resources in the current language: for "help/rules.html" in
// German ":/help/rules_de.html" when there is one, and the English original otherwise.
QString LocalisedResource(const QString& path);
