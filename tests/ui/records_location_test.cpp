// Where the window keeps the records file: beside the executable when the file is there or
// can be made there, otherwise in the player's data directory; the error box only when
// neither works. The top list and the match end use the place chosen at start-up.
#include "ordinary_user.h"
#include "records/records_file.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A program directory and a data home of one test's own; XDG_DATA_HOME names the data home
// while it lives. Neither directory exists yet.
class Places {
public:
    Places() : savedDataHome_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", DataHome().toLocal8Bit());
    }
    ~Places() {
        QFile::setPermissions(ProgramDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_DATA_HOME", savedDataHome_);
    }

    QString ProgramDir() const { return root_.filePath(QStringLiteral("program")); }
    std::string Executable() const {
        return (ProgramDir() + QStringLiteral("/mavo")).toStdString();
    }
    QString DataHome() const { return root_.filePath(QStringLiteral("data")); }
    QString DataDir() const { return DataHome() + QStringLiteral("/Mavo/"); }

    // A plain file where a directory should be: nothing can be made below it, not even by
    // root.
    static void Block(const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void MakeProgramDir() const { QVERIFY(QDir().mkpath(ProgramDir())); }
    void MakeProgramDirReadOnly() const {
        QVERIFY(QFile::setPermissions(ProgramDir(), QFile::ReadOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
    }

private:
    QTemporaryDir root_;
    QByteArray savedDataHome_;
};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes of a records file holding the given records.
QByteArray Records(std::initializer_list<std::pair<const char*, std::int32_t>> records) {
    QByteArray bytes;
    for (const auto& [name, score] : records) {
        const mavo::ScoreEntryBytes entry = mavo::ToFileBytes(mavo::MakeScoreEntry(name, score));
        bytes.append(reinterpret_cast<const char*>(entry.data()), qsizetype(entry.size()));
    }
    return bytes;
}

// The names the top-list dialog shows, row by row.
QStringList TopListNames(QWidget* dialog) {
    QStringList names;
    if (auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lvTop"))) {
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            names << list->topLevelItem(row)->text(0);
    }
    return names;
}

// A window started from the executable at path, with every box it shows answered and
// counted, the top list's rows kept.
struct StartedWindow {
    explicit StartedWindow(const std::string& executable) : window(random, executable) {}

    QStringList topList;
    ModalAnswerer answerer{[this](QWidget* modal) {
        if (modal->windowTitle() == QStringLiteral("Top"))
            topList = TopListNames(modal);
        AcceptModal(modal);
    }};
    FreshSettings settings;
    mavo::SeededRandom random{1};
    TfrmMavo window;
};

} // namespace

class RecordsLocationTest : public QObject {
    Q_OBJECT
private slots:
    void anUnusableProgramDirectoryPutsTheFileInTheDataDirectory() {
        Places places;
        Places::Block(places.ProgramDir());
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.DataDir().toStdString());
        QCOMPARE(ReadFile(places.DataDir() + "Mavo.ini"), Records({{"Jack", 0}}));

        // The match end and the top list use the data directory from now on.
        TfrmMavo& window = started.window;
        window.CardTable().Seats[0].Name = "Ann";
        window.CardTable().Seats[0].Score = 120;
        window.RecordMatchResult();
        QCOMPARE(started.answerer.Titles, QStringList{"Top"});
        QCOMPARE(started.topList, (QStringList{"Ann", "Jack"}));
        QCOMPARE(ReadFile(places.DataDir() + "Mavo.ini"), Records({{"Ann", 120}, {"Jack", 0}}));
        started.topList.clear();
        window.findChild<QAction*>(QStringLiteral("miTop"))->trigger();
        QCOMPARE(started.topList, (QStringList{"Ann", "Jack"}));
    }

    void aFileInTheDataDirectoryIsKeptAsItIs() {
        Places places;
        Places::Block(places.ProgramDir());
        QVERIFY(QDir().mkpath(places.DataDir()));
        const QByteArray records = Records({{"Bea", 300}, {"Jack", 0}}) + "tail";
        WriteFile(places.DataDir() + "Mavo.ini", records);
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.DataDir().toStdString());
        QCOMPARE(ReadFile(places.DataDir() + "Mavo.ini"), records);
    }

    void whenNeitherPlaceWorksTheErrorBoxNamesBothAndTheWindowOpens() {
        Places places;
        Places::Block(places.ProgramDir());
        Places::Block(places.DataHome());
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList{"Error"});
        const QString text = started.answerer.Texts.value(0);
        QVERIFY2(text.contains(places.ProgramDir() + "/Mavo.ini"), qPrintable(text));
        QVERIFY2(text.contains(places.DataDir()), qPrintable(text));
        QCOMPARE(started.window.RecordsDir, places.ProgramDir().toStdString() + "/");
        QVERIFY(ShowAndSettle(started.window));
        QCOMPARE(started.window.CardTable().Seats[0].Name, std::string("You"));
        QVERIFY(started.window.CardTable().AcceptClicks);
    }

    // Something beside the executable that bears the name but cannot hold records: the
    // data directory takes over at once, without a box and without waiting on it.
    void anUnusableNameBesideTheExecutableFallsBack_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link loop") << "loop";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("fifo") << "fifo";
    }

    void anUnusableNameBesideTheExecutableFallsBack() {
        QFETCH(QString, kind);
        Places places;
        places.MakeProgramDir();
        const QByteArray file = QFile::encodeName(places.ProgramDir() + "/Mavo.ini");
        if (kind == "loop")
            QVERIFY(::symlink("Mavo.ini", file.constData()) == 0);
        else if (kind == "dangling")
            QVERIFY(::symlink("gone.ini", file.constData()) == 0);
        else
            QVERIFY(::mkfifo(file.constData(), 0666) == 0);
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.DataDir().toStdString());
        QCOMPARE(ReadFile(places.DataDir() + "Mavo.ini"), Records({{"Jack", 0}}));
    }

    // A records file that goes bad while the program runs: the match end says so.
    void aResultThatCannotBeWrittenShowsTheErrorBox() {
        Places places;
        places.MakeProgramDir();
        StartedWindow started(places.Executable());
        const QString file = places.ProgramDir() + "/Mavo.ini";
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(places.ProgramDir() + "/gone.ini", file));
        started.window.RecordMatchResult();
        QCOMPARE(started.answerer.Titles, QStringList{"Error"});
        const QString text = started.answerer.Texts.value(0);
        QVERIFY2(text.startsWith("The result could not be recorded.\n"), qPrintable(text));
        QVERIFY2(text.contains(file), qPrintable(text));
    }

    // As an ordinary user, whom the directory's permissions bind.

    // A file beside the executable that this user cannot write (one that a run as another
    // user left there): the data directory takes over, starting from its records.
    void anUnwritableFileBesideTheExecutableMovesItsRecordsToTheDataDirectory() {
        if (RerunAsOrdinaryUser())
            return;
        Places places;
        places.MakeProgramDir();
        const QString file = places.ProgramDir() + "/Mavo.ini";
        const QByteArray records = Records({{"Bea", 300}, {"Jack", 0}});
        WriteFile(file, records);
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther));
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.DataDir().toStdString());
        QCOMPARE(ReadFile(places.DataDir() + "Mavo.ini"), records);
        QCOMPARE(ReadFile(file), records);

        TfrmMavo& window = started.window;
        window.CardTable().Seats[0].Name = "Ann";
        window.CardTable().Seats[0].Score = 120;
        window.RecordMatchResult();
        QCOMPARE(started.topList, (QStringList{"Bea", "Ann", "Jack"}));
    }

    void aReadOnlyProgramDirectoryPutsTheFileInTheDataDirectory() {
        if (RerunAsOrdinaryUser())
            return;
        Places places;
        places.MakeProgramDir();
        places.MakeProgramDirReadOnly();
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.DataDir().toStdString());
        QCOMPARE(ReadFile(places.DataDir() + "Mavo.ini"), Records({{"Jack", 0}}));
        QVERIFY(!QFile::exists(places.ProgramDir() + "/Mavo.ini"));
    }

    void aWritableProgramDirectoryKeepsTheFileBesideTheExecutable() {
        if (RerunAsOrdinaryUser())
            return;
        Places places;
        places.MakeProgramDir();
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.ProgramDir().toStdString() + "/");
        QCOMPARE(ReadFile(places.ProgramDir() + "/Mavo.ini"), Records({{"Jack", 0}}));
        QVERIFY(!QFile::exists(places.DataHome()));
    }

    void aFileBesideTheExecutableIsUsedInAReadOnlyDirectory() {
        if (RerunAsOrdinaryUser())
            return;
        Places places;
        places.MakeProgramDir();
        const QString file = places.ProgramDir() + "/Mavo.ini";
        WriteFile(file, Records({{"Bea", 300}, {"Jack", 0}}));
        places.MakeProgramDirReadOnly();
        StartedWindow started(places.Executable());
        QCOMPARE(started.answerer.Titles, QStringList());
        QCOMPARE(started.window.RecordsDir, places.ProgramDir().toStdString() + "/");
        QVERIFY(!QFile::exists(places.DataHome()));
        started.window.findChild<QAction*>(QStringLiteral("miTop"))->trigger();
        QCOMPARE(started.topList, (QStringList{"Bea", "Jack"}));

        // The match end rewrites it in place, since the directory takes no new file.
        TfrmMavo& window = started.window;
        window.CardTable().Seats[0].Name = "Ann";
        window.CardTable().Seats[0].Score = 120;
        window.RecordMatchResult();
        QCOMPARE(started.topList, (QStringList{"Bea", "Ann", "Jack"}));
        QCOMPARE(ReadFile(file), Records({{"Bea", 300}, {"Ann", 120}, {"Jack", 0}}));
        QCOMPARE(QDir(places.ProgramDir()).entryList(QDir::Files), QStringList{"Mavo.ini"});
    }
};

QTEST_MAIN(RecordsLocationTest)

#include "records_location_test.moc"
