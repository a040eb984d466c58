// Which language the game speaks: the first of the desktop's languages that it has a
// translation for, with Qt's own texts alongside; English, untouched, otherwise. And the
// table's English, put into that language at the window's edge.
#include "dialogs/table_texts.h"
#include "engine/match/match.h"
#include "engine/random_source.h"
#include "ui/translations.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Builds Translations objects from language lists and checks what they change for the whole
// process while they live: the current language, Qt's lookups, resource paths and the wording of
// the table's messages. The methods ending in _data fill a table, and QtTest runs the method of
// the same name once per row, fetching the columns by name. Throughout, an empty string stands for
// English. Order matters in the tests that compare both languages: English is read before the
// Translations object exists, German after, from the same input.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // The list is in order of preference. A language without a translation, such as Spanish, is
    // passed over, but English ends the search: "es, nl-NL" gives "nl", while "es, en, fr" stays
    // English and never reaches French. The region does not matter, so "de-AT" gives "de".
    void theFirstLanguageTheGameSpeaksIsTaken_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Belgian Dutch") << QStringList{"nl-BE", "nl-Latn-BE"} << "nl";
        QTest::newRow("Spanish, then Dutch") << QStringList{"es-ES", "nl-NL"} << "nl";
        QTest::newRow("Spanish, then English, then French") << QStringList{"es", "en", "fr"} << "";
    }

    void theFirstLanguageTheGameSpeaksIsTaken() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        {
            // The inner block ends this object's life before the last two checks, which need it
            // gone.
            const Translations translations(uiLanguages);
            QCOMPARE(translations.Language(), language);
            // This free function is given no object, so it shows that constructing one is enough
            // to set the language for the program.
            QCOMPARE(CurrentLanguage(), language);
            // QCoreApplication::translate returns the source text itself when no installed
            // translator knows it, so getting "New" back is the sign of English.
            const QString newMatch = QCoreApplication::translate("TfrmMavo", "New");
            QCOMPARE(newMatch == QStringLiteral("New"), language.isEmpty());
            // English has the plain file name and another language puts its code before the
            // extension: "de" gives ":/help/rules_de.html".
            QCOMPARE(LocalisedResource(QStringLiteral("help/rules.html")),
                     language.isEmpty() ? QStringLiteral(":/help/rules.html")
                                        : QStringLiteral(":/help/rules_%1.html").arg(language));
        }
        // Gone with the object: English again.
        QCOMPARE(CurrentLanguage(), QString());
        QCOMPARE(QCoreApplication::translate("TfrmMavo", "New"), QStringLiteral("New"));
    }

    // Qt's standard buttons come from Qt's own translations (qt6-translations-l10n).
    void qtsOwnButtonsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::newRow("English") << ""
                                 << "&Yes";
        QTest::newRow("German") << "de"
                                << "&Ja";
        QTest::newRow("French") << "fr"
                                << "&Oui";
        QTest::newRow("Dutch") << "nl"
                               << "&Ja";
    }

    void qtsOwnButtonsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        // English is passed as an empty list, not as a list holding one empty string. The object
        // stands before the box so that the translation is in place when the standard buttons get
        // their texts.
        const Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        // text() keeps the ampersand that marks the shortcut letter, so the expected words carry
        // it too.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    }

    // The desktop's language as the environment gives it; the test is registered once for
    // each environment, with the language it must give (MAVO_EXPECTED_LANGUAGE, "en" for
    // English).
    void theEnvironmentChoosesTheLanguage() {
        const QString expected = qEnvironmentVariable("MAVO_EXPECTED_LANGUAGE");
        // An unset variable and an empty one both read as empty here, which is why English has to
        // be spelled "en" and is turned back into the empty string for the comparison.
        if (expected.isEmpty())
            QSKIP("registered with an environment of its own");
        const Translations translations = Translations::FromSystem();
        QCOMPARE(translations.Language(), expected == QStringLiteral("en") ? QString() : expected);
    }

    // What the table says in English, and in German, worded from what happened.
    void theTableSpeaksThePlayersLanguage_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("playerName");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        using What = mavo::Announcement::What;
        // The enum goes into the table as an int, matching its column, and is cast back in the
        // test. The texts are read as UTF-8 because the German ones hold umlauts.
        const auto row = [](const char* name, What what, int seat, const char* player,
                            const char* english, const char* german) {
            QTest::newRow(name) << static_cast<int>(what) << seat << QString::fromUtf8(player)
                                << QString::fromUtf8(english) << QString::fromUtf8(german);
        };
        row("illegal move", What::IllegalMove, 0, "You", "Illegal move !!!", "Ungültiger Zug !!!");
        // The end of the game concerns no seat, hence -1.
        row("game over", What::GameOver, -1, "You", "Game Over !!!", "Partie vorbei !!!");
        row("another passed", What::Passed, 2, "You", "Sandra passed", "Sandra passt");
        // The name "You" takes the polite second person in German, verb included ("Sie passen"),
        // while the same seat named "Bo" takes the third ("Bo passt").
        row("you passed", What::Passed, 0, "You", "You passed", "Sie passen");
        row("a player's name passed", What::Passed, 0, "Bo", "Bo passed", "Bo passt");
        // The name holds the very word of the message. Only the last "skipped" may become "setzt
        // aus"; swapping words in the finished English sentence could change the name as well.
        row("a name that ends like it", What::Skipped, 0, "Tom skipped", "Tom skipped skipped",
            "Tom skipped setzt aus");
        row("skipped", What::Skipped, 3, "You", "Ben skipped", "Ben setzt aus");
        row("you skipped", What::Skipped, 0, "You", "You skipped", "Sie setzen aus");
        row("finished", What::Finished, 1, "You", "Jack finished the game", "Jack ist fertig");
        row("you finished", What::Finished, 0, "You", "You finished the game", "Sie sind fertig");
    }

    void theTableSpeaksThePlayersLanguage() {
        QFETCH(int, what);
        QFETCH(int, seat);
        QFETCH(QString, playerName);
        QFETCH(QString, english);
        QFETCH(QString, german);
        mavo::SeededRandom random(1);
        mavo::Match match(random);
        // Only the human seat is renamed. The rows for seats 1 to 3 rely on the names a new match
        // gives them: Jack, Sandra and Ben.
        match.Seats[mavo::HumanSeat].Name = playerName.toStdString();
        const mavo::Announcement announcement{static_cast<mavo::Announcement::What>(what), seat};
        QCOMPARE(mavo::AnnouncementText(match, announcement), english);
        QCOMPARE(QString::fromStdString(mavo::EnglishText(match, announcement)), english);
        // The match and the announcement stay as they were, so the German below can only come from
        // this object.
        const Translations translations(QStringList{"de"});
        QCOMPARE(mavo::AnnouncementText(match, announcement), german);
    }

    void captionsAndNames_data() {
        QTest::addColumn<int>("contract");
        QTest::addColumn<int>("winner");
        QTest::addColumn<QString>("winnersName");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Each row gives the game caption, then the hand caption, one per line.
        QTest::newRow("contract") << int(mavo::HeartKing) << -1 << ""
                                  << "Current Game: Heart King\n"
                                  << "Laufendes Spiel: Herzkönig\n";
        QTest::newRow("layout contract") << int(mavo::MavoLayout) << -1 << ""
                                         << "Current Game: Mavo\n"
                                         << "Laufendes Spiel: Mavo\n";
        QTest::newRow("trick winner") << int(mavo::Total) << 2 << "Sandra"
                                      << "Current Game: Total\nHand: Sandra"
                                      << "Laufendes Spiel: Alles\nStich: Sandra";
        QTest::newRow("the player's trick") << int(mavo::Wist) << 0 << "You"
                                            << "Current Game: Wist\nHand: You"
                                            << "Laufendes Spiel: Wist\nStich: Sie";
        QTest::newRow("the player's trick under a name") << int(mavo::Wist) << 0 << "Bo"
                                                         << "Current Game: Wist\nHand: Bo"
                                                         << "Laufendes Spiel: Wist\nStich: Bo";
        // A name that reads like a caption is only a name.
        QTest::newRow("a name like a caption")
            << int(mavo::Wist) << 0 << "Current Game: Total"
            << "Current Game: Wist\nHand: Current Game: Total"
            << "Laufendes Spiel: Wist\nStich: Current Game: Total";
        // An empty name is not the same as no winner: with seat 0 the caption still appears, with
        // nothing after its colon.
        QTest::newRow("the player's trick under an empty name") << int(mavo::Wist) << 0 << ""
                                                                << "Current Game: Wist\nHand: "
                                                                << "Laufendes Spiel: Wist\nStich: ";
        QTest::newRow("no caption") << int(mavo::NoContract) << -1 << ""
                                    << "\n"
                                    << "\n";
    }

    void captionsAndNames() {
        QFETCH(int, contract);
        QFETCH(int, winner);
        QFETCH(QString, winnersName);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const mavo::TableCaptions captions{contract, winner, winnersName.toStdString()};
        // Words the captions anew at each call. A string built once would still be English after
        // the translation is installed.
        const auto shown = [&] {
            return mavo::GameCaptionText(captions) + '\n' + mavo::HandCaptionText(captions);
        };
        QCOMPARE(shown(), english);
        const Translations translations(QStringList{"de"});
        QCOMPARE(shown(), german);
        // "You" is a word to translate, while a computer seat's name passes through unchanged.
        QCOMPARE(mavo::SeatNameText("You"), QStringLiteral("Sie"));
        QCOMPARE(mavo::SeatNameText("Jack"), QStringLiteral("Jack"));
        QCOMPARE(mavo::ContractNameText(6), QStringLiteral("Kreuz-Zehn"));
    }
};

// Supplies main() with the application object, which must exist before the message box, a widget,
// can be made.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
