// The remembered settings in a configuration directory of their own: defaults, the round
// trip through the file, and files that are broken, unreadable or cannot be written.
#include "settings_file.h"
#include "ui/app_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Runs AppSettings against a real INI file inside one temporary configuration directory, with
// values put there through the setters or as raw bytes and then read back through a store or from
// the bytes. main points the environment at that directory before the application exists, and init
// and cleanup empty the Mavo directory around each test and each data row. The tests share
// configHome and whatever QSettings still holds in memory for the file. The declaration lets an
// optional name travel as a column of test data.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The configuration directory the whole run uses: QSettings settles its location once per
// process, so it is set before the application exists and each test empties it.
QTemporaryDir* configHome = nullptr;

// configHome is null until main sets it, so this must not run earlier, for instance from a static
// initialiser.
QString MavoDir() {
    return configHome->filePath(QStringLiteral("Mavo"));
}

QString SettingsFile() {
    return MavoDir() + QStringLiteral("/Mavo.conf");
}

// A file that is missing or cannot be opened gives an empty array, so a check that some text is
// present simply fails.
QByteArray FileBytes() {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The leading :: is needed: inside this namespace the one-argument function hides the global one
// of the same name.
void WriteSettingsFile(const QByteArray& content) {
    ::WriteSettingsFile(SettingsFile(), content);
}

// The path can hold a directory or, after the test with the blocking file, a plain file. Each call
// deals with one case and does nothing in the other, so the results are not looked at.
void RemoveMavoDir() {
    QDir(MavoDir()).removeRecursively();
    QFile::remove(MavoDir());
}

// A failing QCOMPARE leaves only this helper: the failure is recorded, but the calling test goes
// on with its next line.
void ExpectDefaults(const AppSettings& settings) {
    QCOMPARE(settings.playerName(), std::nullopt);
    QCOMPARE(settings.tableFont(), std::nullopt);
    QCOMPARE(settings.tableColour(), std::nullopt);
    QCOMPARE(settings.scaleToWindow(), false);
    QCOMPARE(settings.opponents(), QStringLiteral("classic"));
    QCOMPARE(settings.trickPauseMs(), 3000);
    QCOMPARE(settings.tableAids(), false);
}

} // namespace

class AppSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { RemoveMavoDir(); }

    void cleanup() {
        // QSettings keeps a value it could not write in memory for the rest of the process,
        // shared by every store of the same file. Once the place is writable again the next
        // sync writes it out, and the file goes, so the next test starts clean.
        RemoveMavoDir();
        // The two names must lead to the same file as AppSettings uses, or the values left in
        // memory would not be flushed here.
        QSettings(QStringLiteral("Mavo"), QStringLiteral("Mavo")).sync();
        RemoveMavoDir();
    }

    // Ties the helper's path to the store's own. If the two differed, the tests that write or read
    // raw bytes would be looking at another file than the store.
    void theFileIsWhereTheProgramsSettingsLive() {
        AppSettings settings;
        QCOMPARE(settings.fileName(), SettingsFile());
    }

    void noFileGivesTheDefaultsAndReadingWritesNothing() {
        {
            // The store is gone before the disk is checked, so a write made while it is destroyed
            // would be noticed too.
            AppSettings settings;
            ExpectDefaults(settings);
        }
        QVERIFY(!QFile::exists(SettingsFile()));
        // Creating the directory alone would already count as writing.
        QVERIFY(!QFile::exists(MavoDir()));
    }

    void everyValueComesBackInANewStore() {
        QFont font(QStringLiteral("DejaVu Serif"), 14);
        font.setItalic(true);
        // Leading spaces, a comma, quotes and signs with a meaning in INI files must all survive
        // the escaping; the last two characters lie outside ASCII, one of them outside Latin-1 as
        // well.
        const QString name = QStringLiteral("  Ann, \"B\" = ; #1 @x \u00fc\u4e2d");
        {
            AppSettings settings;
            // The values set here differ from the defaults, such as 750 against 3000 and strong
            // against classic, so a getter that merely fell back would be caught.
            settings.setPlayerName(name);
            settings.setTableFont(font);
            settings.setTableColour(QColor(0x12, 0xab, 0xef));
            settings.setScaleToWindow(true);
            settings.setOpponents(QStringLiteral("strong"));
            settings.setTrickPauseMs(750);
        }
        AppSettings settings;
        QCOMPARE(settings.playerName(), name);
        QCOMPARE(settings.tableFont(), font);
        QCOMPARE(settings.tableColour(), QColor(0x12, 0xab, 0xef));
        QCOMPARE(settings.scaleToWindow(), true);
        QCOMPARE(settings.opponents(), QStringLiteral("strong"));
        QCOMPARE(settings.trickPauseMs(), 750);

        // And back to the default values, which are stored like any other.
        settings.setScaleToWindow(false);
        settings.setOpponents(QStringLiteral("classic"));
        settings.setTrickPauseMs(1500);
        settings.setPlayerName(QString());
        AppSettings again;
        QCOMPARE(again.scaleToWindow(), false);
        QCOMPARE(again.opponents(), QStringLiteral("classic"));
        QCOMPARE(again.trickPauseMs(), 1500);
        // A cleared name is still a remembered one: the optional holds an empty string, which is
        // not equal to the nullopt of a file without the key.
        QCOMPARE(again.playerName(), QString());
    }

    void everyLevelOfOpponentsIsKeptAndNoOtherKind() {
        // Classic comes last because it is also the default: expert is stored by then, so reading
        // classic back shows that it was written.
        for (const char* level : {"casual", "strong", "expert", "classic"}) {
            AppSettings().setOpponents(QString::fromLatin1(level));
            QCOMPARE(AppSettings().opponents(), QString::fromLatin1(level));
        }
        // The simulator's own kinds are no level of the window's: not stored, not read.
        AppSettings().setOpponents(QStringLiteral("policy"));
        QCOMPARE(AppSettings().opponents(), QStringLiteral("classic"));
        // Writing the bytes directly goes round the setter, so here it is the getter that has to
        // refuse the value.
        WriteSettingsFile("[Play]\nOpponents=random\n");
        QCOMPARE(AppSettings().opponents(), QStringLiteral("classic"));
    }

    void aChangeIsOnTheDiskBeforeTheStoreIsGone() {
        // The store stays alive, as in a program that is killed a moment later: the bytes
        // are already in the file, directories made on the way.
        AppSettings settings;
        settings.setPlayerName(QStringLiteral("Ann"));
        // The section header and the key are matched together, which pins down the section the key
        // is stored in.
        QVERIFY(FileBytes().contains("[Player]\nName=Ann\n"));
        settings.setTableColour(QColor(0, 0, 255));
        QVERIFY(FileBytes().contains("[Table]\nColour=#0000ff\n"));
        settings.setTrickPauseMs(1500);
        QVERIFY(FileBytes().contains("[Play]\nTrickPauseMs=1500\n"));
        // Later writes to other sections must keep the name stored first.
        QVERIFY(FileBytes().contains("Name=Ann\n"));
    }

    void valuesTheGettersWouldRefuseAreNotWritten() {
        AppSettings settings;
        settings.setPlayerName(QStringLiteral("Ann"));
        // One character more than the longest name accepted. Ann was stored before it, so the
        // refusal must leave the old name alone rather than clear it.
        settings.setPlayerName(QString(256, QLatin1Char('x')));
        settings.setTrickPauseMs(1000);
        settings.setTableColour(QColor());
        AppSettings fresh;
        QCOMPARE(fresh.playerName(), QStringLiteral("Ann"));
        QCOMPARE(fresh.trickPauseMs(), 3000);
        QCOMPARE(fresh.tableColour(), std::nullopt);
        // Only the bytes can show this: had 1000 been stored, the getter would still have answered
        // 3000.
        QVERIFY(!FileBytes().contains("TrickPauseMs"));
    }

    // Most rows put one bad value next to good ones and list what every getter must then give, so
    // a bad value that spoiled its neighbours would show.
    void aBadValueIsIgnoredOnItsOwn_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("fontFamily"); // empty: no font
        QTest::addColumn<QString>("colour");     // empty: no colour
        QTest::addColumn<bool>("scale");
        QTest::addColumn<bool>("strong");
        QTest::addColumn<int>("pause");

        // This text opens its own section, so a row adds it after the section under test.
        const QByteArray good = "[Play]\nOpponents=strong\nTrickPauseMs=750\n";
        const std::optional<QString> none;
        // Each of these characters takes two bytes in UTF-8, so the name is 510 bytes long in the
        // file and still accepted: the limit counts characters, not bytes.
        const QString longest(255, QChar(0x00e9));
        // One row: the file, then what each key gives, the good values of `good` being
        // strong opponents and a pause of 750 ms.
        const auto row = [](const char* title, const QByteArray& file,
                            const std::optional<QString>& name, const QString& fontFamily,
                            const QString& colour, bool scale, bool strong, int pause) {
            // The values must be streamed in the order in which the columns were added, with the
            // same types.
            QTest::newRow(title) << file << name << fontFamily << colour << scale << strong
                                 << pause;
        };

        // The length is given because the first byte is zero, which would otherwise end the string
        // at once.
        row("binary junk", QByteArray("\x00\xff\x01[=\x80\n\xfe", 8), none, {}, {}, false, false,
            3000);
        row("empty file", {}, none, {}, {}, false, false, 3000);
        row("a name of 256 characters", "[Player]\nName=" + QByteArray(256, 'a') + "\n" + good,
            none, {}, {}, false, true, 750);
        row("a name of 255 characters", "[Player]\nName=" + longest.toUtf8() + "\n" + good, longest,
            {}, {}, false, true, 750);
        // QSettings splits an unquoted value at its commas, so the getter meets a list here and
        // not a string.
        row("a name split by a comma into a list", "[Player]\nName=Ann, Bo\n" + good, none, {}, {},
            false, true, 750);
        row("a name that is a byte array", "[Player]\nName=@ByteArray(Ann)\n" + good, none, {}, {},
            false, true, 750);
        // QString() and not {}: the expected optional holds an empty string, whereas {} would mean
        // no name at all.
        row("an empty name is a name", "[Player]\nName=\n" + good, QString(), {}, {}, false, true,
            750);
        // QColor itself understands names, three digits and a leading alpha pair, but the setting
        // accepts only # with six hex digits.
        row("a colour by name", "[Table]\nColour=green\n" + good, none, {}, {}, false, true, 750);
        row("a colour of three digits", "[Table]\nColour=#080\n" + good, none, {}, {}, false, true,
            750);
        row("a colour with alpha", "[Table]\nColour=#ff008000\n" + good, none, {}, {}, false, true,
            750);
        row("a colour with a non-hex digit", "[Table]\nColour=#00800g\n" + good, none, {}, {},
            false, true, 750);
        // Capital digits are accepted; the expected text is parsed into a colour before comparing,
        // so its spelling does not matter.
        row("a colour in capitals", "[Table]\nColour=#FFAA00\n" + good, none, {}, "#ffaa00", false,
            true, 750);
        row("a font of a family alone", "[Table]\nFont=DejaVu Sans\nColour=#123456\n", none, {},
            "#123456", false, false, 3000);
        // The quotes keep the comma inside one string, so it is the size that gets the font
        // refused and not a split into a list.
        row("a font with an unreadable size", "[Table]\nFont=\"DejaVu Sans,big\"\n" + good, none,
            {}, {}, false, true, 750);
        row("a font that is a number",
            "[Table]\nFont=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n" + good, none, {}, {}, false,
            true, 750);
        // Unquoted, this arrives as a list of ten parts. Unlike a name with a comma, such a font
        // must still be read.
        row("a font written by hand without quotes",
            "[Table]\nFont=DejaVu Serif,12,-1,5,400,0,0,0,0,0\n", none, "DejaVu Serif", {}, false,
            false, 3000);
        row("scaling neither true nor false", "[Table]\nScaleToWindow=yes\n" + good, none, {}, {},
            false, true, 750);
        row("scaling true", "[Table]\nScaleToWindow=true\n", none, {}, {}, true, false, 3000);
        row("unknown opponents", "[Play]\nOpponents=hard\nTrickPauseMs=1500\n", none, {}, {}, false,
            false, 1500);
        row("opponents in other case", "[Play]\nOpponents=Strong\n", none, {}, {}, false, false,
            3000);
        row("a pause not on offer", "[Play]\nOpponents=strong\nTrickPauseMs=1000\n", none, {}, {},
            false, true, 3000);
        row("a pause that is not a number", "[Play]\nOpponents=strong\nTrickPauseMs=fast\n", none,
            {}, {}, false, true, 3000);
        // 750 is on offer, but the sign must not be dropped to reach it.
        row("a negative pause", "[Play]\nTrickPauseMs=-750\n", none, {}, {}, false, false, 3000);
        // The header still opens its section without the bracket, so the name is found, and the
        // line without '=' spoils nothing after it.
        row("a section header without its bracket and a line without '='",
            "[Player\nName=Ann\nnonsense\n[Play]\nTrickPauseMs=1500\n", QString("Ann"), {}, {},
            false, false, 1500);
        row("everything bad at once",
            "[Player]\nName=a,b\n[Table]\nFont=x\nColour=red\nScaleToWindow=1\n"
            "[Play]\nOpponents=\nTrickPauseMs=3000.0\n",
            none, {}, {}, false, false, 3000);
    }

    void aBadValueIsIgnoredOnItsOwn() {
        QFETCH(QByteArray, file);
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, fontFamily);
        QFETCH(QString, colour);
        QFETCH(bool, scale);
        QFETCH(bool, strong);
        QFETCH(int, pause);

        // The file has to be in place before the store that reads it is made.
        WriteSettingsFile(file);
        const AppSettings settings;
        QCOMPARE(settings.playerName(), name);
        // An empty family stands for no font. Otherwise value_or turns a missing font into the
        // default one, so the comparison fails instead of reading an empty optional.
        if (fontFamily.isEmpty())
            QCOMPARE(settings.tableFont(), std::nullopt);
        else
            QCOMPARE(settings.tableFont().value_or(QFont()).family(), fontFamily);
        if (colour.isEmpty())
            QCOMPARE(settings.tableColour(), std::nullopt);
        else
            QCOMPARE(settings.tableColour(), QColor::fromString(colour));
        QCOMPARE(settings.scaleToWindow(), scale);
        QCOMPARE(settings.opponents(),
                 strong ? QStringLiteral("strong") : QStringLiteral("classic"));
        QCOMPARE(settings.trickPauseMs(), pause);
    }

    // Only the exact text true under [Table] switches the aids on; a missing key counts as off.
    void tableAidsAreOnOnlyForTrue_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QByteArray("[Table]\nAids=true\n") << true;
        QTest::newRow("false") << QByteArray("[Table]\nAids=false\n") << false;
        QTest::newRow("missing") << QByteArray("[Table]\nScaleToWindow=true\n") << false;
        QTest::newRow("in capitals") << QByteArray("[Table]\nAids=True\n") << false;
        QTest::newRow("a number") << QByteArray("[Table]\nAids=1\n") << false;
        // The comma makes this a list, and a first part of true is not enough.
        QTest::newRow("a list") << QByteArray("[Table]\nAids=true, false\n") << false;
        QTest::newRow("in another section") << QByteArray("[Play]\nAids=true\n") << false;
    }
    void tableAidsAreOnOnlyForTrue() {
        QFETCH(QByteArray, file);
        QFETCH(bool, on);
        WriteSettingsFile(file);
        QCOMPARE(AppSettings().tableAids(), on);
    }

    void tableAidsAreWrittenAtOnce() {
        AppSettings settings;
        settings.setTableAids(true);
        QVERIFY(FileBytes().contains("[Table]\nAids=true\n"));
        QCOMPARE(AppSettings().tableAids(), true);
        settings.setTableAids(false);
        // True was stored just before, so a change to false that was not written would show here,
        // although false is the default.
        QCOMPARE(AppSettings().tableAids(), false);
    }

    void aFileThatCannotBeReadGivesTheDefaults() {
        // A directory where the file should be cannot be read, even by root.
        QVERIFY(QDir().mkpath(SettingsFile()));
        AppSettings settings;
        ExpectDefaults(settings);
        settings.setPlayerName(QStringLiteral("Ann"));
        // The setter has to give up quietly and must not replace what stands in the file's place.
        QVERIFY(QFileInfo(SettingsFile()).isDir());
    }

    void aValueKeptForTheRunGivesWayToTheFileAgain() {
        AppSettings settings;
        // For a while a directory stands where the file should be: the name is kept for
        // this run only.
        QVERIFY(QDir().mkpath(SettingsFile()));
        settings.setPlayerName(QStringLiteral("Ann"));
        QCOMPARE(settings.playerName(), QStringLiteral("Ann"));
        QVERIFY(QDir(SettingsFile()).removeRecursively());
        // The file can be written again; what it holds is what counts.
        settings.setPlayerName(QStringLiteral("Bea"));
        QCOMPARE(settings.playerName(), QStringLiteral("Bea"));
        // A second store has to agree, not just the one that had kept Ann.
        QCOMPARE(AppSettings().playerName(), QStringLiteral("Bea"));
    }

    void aFifoIsNeitherReadNorWritten() {
        // mkfifo does not create missing parent directories.
        QVERIFY(QDir().mkpath(MavoDir()));
        QVERIFY(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600) == 0);
        // A reader waiting on the FIFO would wait for ever; a watchman lets it go after a
        // while, and notes that it had to.
        std::atomic<bool> done = false;
        std::atomic<bool> readerWaited = false;
        std::thread watchman([&] {
            // At most 300 looks of 10 ms, about three seconds, and less once the main thread is
            // done.
            for (int look = 0; look < 300 && !done; ++look)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Opened for writing without blocking, a FIFO fails at once unless a reader has it
            // open. Success therefore means that someone was stuck reading, and the open itself
            // releases them.
            const int writer = ::open(QFile::encodeName(SettingsFile()).constData(),
                                      O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                readerWaited = true;
                ::close(writer);
            }
        });
        {
            AppSettings settings;
            ExpectDefaults(settings);
            settings.setPlayerName(QStringLiteral("Ann"));
            QCOMPARE(settings.playerName(), QStringLiteral("Ann"));
        }
        // Set after the store is gone, so its destruction is watched as well. The join then makes
        // sure that readerWaited has its final value.
        done = true;
        watchman.join();
        QVERIFY(!readerWaited);
        struct stat info {};
        // lstat looks at the entry itself without following a link, so only a FIFO still standing
        // at this path passes.
        QVERIFY(::lstat(QFile::encodeName(SettingsFile()).constData(), &info) == 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QFile::remove(SettingsFile());
    }

    void aDirectoryThatCannotBeMadeOnlyMeansNothingIsRemembered() {
        // A plain file where the Mavo directory should be: nothing can be made below it,
        // even by root.
        {
            // The inner scope closes the file before the store meets it.
            QFile blocker(MavoDir());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        {
            AppSettings settings;
            ExpectDefaults(settings);
            settings.setPlayerName(QStringLiteral("Ann"));
            settings.setTableColour(QColor(1, 2, 3));
            settings.setTrickPauseMs(750);
        }
        QVERIFY(QFileInfo(MavoDir()).isFile());
        // The blocking file is still empty, so no setting ended up in it.
        QCOMPARE(QFileInfo(MavoDir()).size(), 0);
    }
};

int main(int argc, char* argv[]) {
    // Declared first and so destroyed last: the directory outlives the application and the test
    // that use it through configHome.
    QTemporaryDir home;
    configHome = &home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // The tests make QFont values, which need a GUI application.
    QApplication application(argc, argv);
    AppSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_settings_test.moc"
