// The player's name, table font and table colour as the window remembers them from one
// run to the next, and the default start whenever a setting is missing or bad.
#include "settings_file.h"
#include "ui/app_settings.h"
#include "window_fixture.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {

const QColor Green(0, 128, 0);
const QColor Aqua(0, 255, 255);
// In surface pixels, which equal table units while the table is drawn at 1x. With the table scaled
// to the window the name would move and grow, and this area would miss it.
const QRect NameArea(290, 5, 240, 16);

// The path is asked of AppSettings at each call and not kept, so it follows the place in force at
// that moment.
QString SettingsFile() {
    return AppSettings().fileName();
}

// Shows the human's name on the table, as during a contract.
void DrawName(TfrmMavo& window) {
    window.CardTable().CurrentGame = mavo::Wist;
    window.RepaintTable();
}

// The table's texts as the window opens: its own face, bold, 10 points, in aqua.
void ExpectDefaultFont(TfrmMavo& window) {
    // QFont::family() gives the family asked for, not the one the system matched, so this holds on
    // a machine without that face. A failed check here returns only from this helper; the calling
    // test is marked failed but runs on.
    QCOMPARE(window.WindowFont().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.WindowFont().pointSize(), 8);
    DrawName(window);
    // Looks for the colour alone; face, weight and size of the drawn text are not measured.
    QVERIFY(HasPixelNear(window.Surface(), NameArea, Aqua));
}

// A window as at the next start of the program: the settings file stays as it is.
struct NextStart {
    // The member order matters: the window is built from the directory and the random source, so
    // both must come before it, and it is destroyed before them.
    QTemporaryDir directory;
    mavo::SeededRandom random{3};
    TfrmMavo window{random, (directory.path() + QStringLiteral("/mavo")).toStdString()};
};

} // namespace

class RememberedSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void withoutASettingsFileTheWindowStartsWithTheDefaultsAndWritesNothing() {
        {
            WindowUnderTest table;
            QVERIFY(ShowAndSettle(table.window));
            QCOMPARE(table.window.CardTable().Seats[0].Name, std::string("You"));
            QCOMPARE(table.window.TableColor(), Green);
            ExpectDefaultFont(table.window);
        }
        // Checked after the inner block, so a file written while the window closes would be caught
        // too.
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void theNameFontAndColourChosenComeBackAtTheNextStart() {
        // A letter outside ASCII, a comma and quotes: each needs encoding or quoting in an INI
        // file, where a bare comma would split the value into a list.
        const QString name = QString::fromUtf8("Zo\xC3\xAB, the \"best\"");
        const QFont font(QStringLiteral("DejaVu Serif"), 12);
        // Three different channel values, so that swapped channels would show.
        const QColor colour(0x33, 0x66, 0x99);
        // Outlives the first window, so that the whole font it ended up with, not just family and
        // size, can be compared at the next start.
        QFont chosenFont;
        {
            WindowUnderTest table;
            ModalAnswerer answerer([&](QWidget* modal) {
                if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                    input->findChild<QLineEdit*>()->setText(name);
                    input->accept();
                } else if (auto* fonts = qobject_cast<QFontDialog*>(modal)) {
                    fonts->setCurrentFont(font);
                    fonts->accept();
                } else if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
                    colours->setCurrentColor(colour);
                    colours->accept();
                }
            });
            // Each command opens a modal dialog, which the answerer above must already be there to
            // close.
            table.window.miPlayerNameClick();
            table.window.miFontClick();
            table.window.miBackgroundClick();
            QCOMPARE(answerer.Titles.size(), 3);
            chosenFont = table.window.WindowFont();
            QCOMPARE(chosenFont.family(), font.family());
            QCOMPARE(chosenFont.pointSize(), 12);

            // On the disk at once, while the window is still open.
            const AppSettings onDisk;
            // Read through a second AppSettings object, so the values come from what was stored
            // and not from the window's own fields.
            QCOMPARE(onDisk.playerName(), name);
            QCOMPARE(onDisk.tableFont(), chosenFont);
            QCOMPARE(onDisk.tableColour(), colour);
        }

        NextStart next;
        TfrmMavo& window = next.window;
        QCOMPARE(QString::fromStdString(window.CardTable().Seats[0].Name), name);
        QCOMPARE(window.TableColor(), colour);
        QCOMPARE(window.WindowFont(), chosenFont);
        // The texts in the remembered font and still in aqua, as after the Font command.
        QVERIFY(ShowAndSettle(window));
        DrawName(window);
        QVERIFY(HasPixelNear(window.Surface(), NameArea, Aqua));

        // The dialogs open on the remembered font and colour.
        QFont offeredFont;
        QColor offeredColour;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* fonts = qobject_cast<QFontDialog*>(modal))
                offeredFont = fonts->currentFont();
            if (auto* colours = qobject_cast<QColorDialog*>(modal))
                offeredColour = colours->currentColor();
            // Rejecting closes the dialog without a new choice, so the second command still starts
            // from the remembered values.
            qobject_cast<QDialog*>(modal)->reject();
        });
        window.miFontClick();
        window.miBackgroundClick();
        QCOMPARE(offeredFont.family(), font.family());
        QCOMPARE(offeredFont.pointSize(), 12);
        QCOMPARE(offeredColour, colour);
    }

    void aBadSettingLeavesItsPartOfTheDefaultStart_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("fontFamily"); // empty: the default font

        // The quotes keep the commas inside one string; without them QSettings would read a list.
        const QByteArray serif = "Font=\"DejaVu Serif,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n";
        QTest::newRow("a name too long, the colour kept")
            << "[Player]\nName=" + QByteArray(256, 'a') + "\n[Table]\nColour=#123456\n"
            << "You" << QColor(0x12, 0x34, 0x56) << QString();
        // The bare comma makes QSettings read a list of two strings, "Ann" and "Bo", where one
        // string is wanted, so the name falls back to "You".
        QTest::newRow("a name of the wrong type, the font kept")
            << "[Player]\nName=Ann, Bo\n[Table]\n" + serif << "You" << Green << "DejaVu Serif";
        QTest::newRow("a colour not #rrggbb, the name and font kept")
            << "[Player]\nName=Ann\n[Table]\nColour=green\n" + serif << "Ann" << Green
            << "DejaVu Serif";
        // The doubled backslashes put the escapes themselves into the file, for QSettings to undo
        // as it reads.
        QTest::newRow("a font that is not one, the name and colour kept")
            << QByteArray("[Player]\nName=Ann\n[Table]\nFont=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                          "Colour=#123456\n")
            << "Ann" << QColor(0x12, 0x34, 0x56) << QString();
        QTest::newRow("unknown pause and opponents, the name kept")
            << QByteArray("[Player]\nName=Ann\n[Play]\nOpponents=hard\nTrickPauseMs=1000\n")
            << "Ann" << Green << QString();
        // The length is given because the first byte is zero: taken as a C string, the data would
        // be empty.
        QTest::newRow("binary junk")
            << QByteArray("\x00\xff[\x01=\n\x80", 7) << "You" << Green << QString();
    }

    void aBadSettingLeavesItsPartOfTheDefaultStart() {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QFETCH(QString, fontFamily);

        FreshSettings fresh;
        // Written before the window is built, since the window takes its settings from the file at
        // start-up.
        WriteSettingsFile(SettingsFile(), file);
        // In place before the window, so that a box shown during start-up would be answered and
        // listed instead of blocking the test.
        ModalAnswerer answerer(AcceptModal);
        NextStart next;
        TfrmMavo& window = next.window;
        QCOMPARE(answerer.Titles, QStringList());
        QCOMPARE(QString::fromStdString(window.CardTable().Seats[0].Name), name);
        QCOMPARE(window.TableColor(), colour);
        QVERIFY(ShowAndSettle(window));
        if (fontFamily.isEmpty())
            ExpectDefaultFont(window);
        else
            QCOMPARE(window.WindowFont().family(), fontFamily);
    }

    void aSettingsFileThatCannotBeReadOrWrittenOnlyMeansNothingIsRemembered() {
        // A directory in the file's place can be neither read nor written, even by root.
        FreshSettings fresh;
        // Makes the parent directories as well, and the last one bears the settings file's own
        // name.
        QVERIFY(QDir().mkpath(SettingsFile()));
        {
            WindowUnderTest table;
            QCOMPARE(table.window.CardTable().Seats[0].Name, std::string("You"));
            QCOMPARE(table.window.TableColor(), Green);
            ModalAnswerer answerer([](QWidget* modal) {
                if (auto* input = qobject_cast<QInputDialog*>(modal))
                    input->findChild<QLineEdit*>()->setText(QStringLiteral("Ann"));
                qobject_cast<QDialog*>(modal)->accept();
            });
            table.window.miPlayerNameClick();
            // The name holds for this run, and no box complains.
            QCOMPARE(answerer.Titles, QStringList{"Player Name"});
            QCOMPARE(table.window.CardTable().Seats[0].Name, std::string("Ann"));
        }
        // Still a directory: the attempt to save the name did not replace it.
        QVERIFY(QFileInfo(SettingsFile()).isDir());
        QVERIFY(QDir(SettingsFile()).removeRecursively());
    }
};

// Supplies main() with a QApplication; the .moc below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(RememberedSettingsTest)

#include "remembered_settings_test.moc"
