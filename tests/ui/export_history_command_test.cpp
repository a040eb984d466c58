// mavo --export-history FILE: the history at its usual place written as CSV, with no window
// and no display (the program runs here with neither DISPLAY nor a Qt platform set).
#include "history/history_export.h"
#include "support/history_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// The kind of file at path (links followed), or 0 when there is none.
mode_t KindOf(const QString& path) {
    struct stat info {};
    // The mask drops the permission bits, so the result can be compared directly with S_IFIFO or
    // S_IFCHR.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers that care
// about the difference check for the file themselves.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExportHistoryCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and data row. The folder is made anew because cleanup() removes it,
    // and history_ is just a path until a test writes the file.
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("data/Mavo"));
        history_ = dir_.filePath(QStringLiteral("data/Mavo/history.sqlite"));
    }
    void cleanup() {
        QDir(dir_.filePath(QStringLiteral("data"))).removeRecursively();
        // Where out.csv is a link, this removes the link and not what it points to.
        QFile::remove(dir_.filePath(QStringLiteral("out.csv")));
    }

    void writesEveryFinishedContract() {
        MakeHistory();
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting at line feeds gives one piece more than there are lines: three ended lines
        // become four pieces, the last one empty.
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The header, two contracts of the finished match, and the end of the last line.
        QCOMPARE(lines.size(), 4);
        // Lines end in carriage return and line feed; the split takes the line feed and leaves the
        // carriage return on the piece.
        QCOMPARE(lines[0], QByteArray(mavo::history::HistoryCsvHeader) + '\r');
        QVERIFY(lines[1].contains(",Ann,classic,1,0,Mavo,"));
        QVERIFY(lines[2].contains(",Ann,classic,2,1,Wist,"));

        // "-" writes the same text to standard output.
        const Run toOutput = Mavo({QStringLiteral("--export-history"), QStringLiteral("-")});
        QCOMPARE(toOutput.status, 0);
        // The earlier readAll() left the position at the end of the file, where a second read
        // would give nothing.
        QVERIFY(file.seek(0));
        QCOMPARE(toOutput.out, file.readAll());
    }

    // The option's value may follow an equals sign, for a file as for standard output.
    void fileMayFollowAnEqualsSign() {
        MakeHistory();
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        // The form with a separate argument gives the reference text; both forms with an equals
        // sign must produce the same bytes.
        const Run toOutput = Mavo({QStringLiteral("--export-history"), QStringLiteral("-")});
        QCOMPARE(toOutput.status, 0);
        const Run run = Mavo({QStringLiteral("--export-history=") + target});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(Contents(target), toOutput.out);
        const Run joined = Mavo({QStringLiteral("--export-history=-")});
        QCOMPARE(joined.status, 0);
        QCOMPARE(joined.out, toOutput.out);
    }

    // Only a regular file, or a new name, is replaced: a FIFO or a device (this one made in
    // the temporary folder, so that no real one is at stake) stays what it is.
    void nonRegularTargetIsRefusedAndLeft_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to a FIFO") << QStringLiteral("link to fifo");
        QTest::newRow("null device") << QStringLiteral("device");
        QTest::newRow("link to a null device") << QStringLiteral("link to device");
    }
    void nonRegularTargetIsRefusedAndLeft() {
        QFETCH(QString, what);
        MakeHistory();
        const QString special = dir_.filePath(QStringLiteral("special"));
        // cleanup() does not know this name, so a row that failed before its own removal could
        // leave the file behind and make mkfifo or mknod fail here.
        QFile::remove(special);
        mode_t kind = S_IFIFO;
        // Matches both "fifo" and "link to fifo"; the other two rows take the device branch.
        if (what.endsWith(QLatin1String("fifo"))) {
            QCOMPARE(::mkfifo(QFile::encodeName(special).constData(), 0600), 0);
        } else {
            kind = S_IFCHR;
            // Device 1, 3 is the null device on Linux. Making one normally needs root, so without
            // that right the row is skipped and not failed.
            if (::mknod(QFile::encodeName(special).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device can be made here (only root can)");
        }
        QString target = special;
        if (what.startsWith(QLatin1String("link"))) {
            // The link takes the name out.csv and points to the special file, so the program is
            // given a harmless looking name and has to look at what lies behind it.
            target = dir_.filePath(QStringLiteral("out.csv"));
            QVERIFY(QFile::link(special, target));
        }
        // Opening a FIFO for writing waits for a reader, and there is none. A program that opened
        // the target before looking at its kind would hang until the time limit and come back with
        // status -1.
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QFile::remove(dir_.filePath(QStringLiteral("out.csv")));
        // The kind is noted and both names are removed before the checks, because a failing check
        // leaves the function at once. A file put in the FIFO's place would show here as S_IFREG,
        // a removed one as 0.
        const mode_t after = KindOf(special);
        QFile::remove(special);
        QCOMPARE(run.status, 1);
        // The message must name the path as it was given, which for the link rows is the link and
        // not its destination.
        QVERIFY2(run.err.contains(target) && run.err.contains(QLatin1String("not a regular file")),
                 qPrintable(run.err));
        QCOMPARE(after, kind);
        QVERIFY(run.out.isEmpty());
    }

    // A write to standard output that fails is a failed export, with the reason.
    void failedStandardOutputIsAnError_data() {
        QTest::addColumn<QString>("redirection");
        QTest::newRow("full device") << QStringLiteral(">/dev/full");
        // ">&-" starts the program with its standard output closed, so there is nothing to write
        // to at all.
        QTest::newRow("closed") << QStringLiteral(">&-");
    }
    void failedStandardOutputIsAnError() {
        QFETCH(QString, redirection);
        MakeHistory();
        for (const QString& option :
             {QStringLiteral("--export-history -"), QStringLiteral("--export-history=-")}) {
            // The shell takes the argument after the script as $0, so the program's path needs no
            // further quoting. The first row runs: exec "$0" --export-history - >/dev/full. With
            // exec the program replaces the shell, and the status seen is its own.
            const Run run = Mavo({QStringLiteral("-c"),
                                  QStringLiteral("exec \"$0\" %1 %2").arg(option, redirection),
                                  QStringLiteral(MAVO_PATH)},
                                 QStringLiteral("/bin/sh"));
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains(QLatin1String("standard output")), qPrintable(run.err));
        }
    }

    // Exporting reads the history as it stands: an older one is not brought up to date, an
    // empty one not made into a history, and nothing is made beside either.
    void exportReadsWithoutChangingTheHistory() {
        mavo::history::StoredMatch old;
        old.summary.player = QStringLiteral("Ann");
        old.summary.opponents = QStringLiteral("classic");
        old.summary.state = QStringLiteral("finished");
        old.seed = 5;
        old.contracts = mavo::fixture::RowsFromPoints({{50, 0, 0, 0}, {100, 0, 50, 0}});
        // Written in the layout of version 2, so an export that upgraded the file on opening would
        // change its bytes.
        mavo::fixture::MakeVersion2History(history_, old);
        // The bytes and the folder's listing are taken before the run; the listing shows up a
        // journal or a backup left beside the history.
        const QByteArray before = Contents(history_);
        const QStringList beside = QDir(dir_.filePath(QStringLiteral("data/Mavo"))).entryList();

        const Run run = Mavo({QStringLiteral("--export-history"), QStringLiteral("-")});
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[1].contains(",Ann,classic,1,0,Mavo,"));
        // A history older than Undo has none in its matches.
        QVERIFY(lines[1].endsWith(",0\r"));
        QCOMPARE(Contents(history_), before);
        QCOMPARE(QDir(dir_.filePath(QStringLiteral("data/Mavo"))).entryList(), beside);

        QFile::remove(history_);
        // The temporary QFile creates a file of no length and closes it again at the end of the
        // statement, before the child starts.
        QVERIFY(QFile(history_).open(QIODevice::WriteOnly));
        const Run empty = Mavo({QStringLiteral("--export-history"), QStringLiteral("-")});
        QCOMPARE(empty.status, 0);
        // An empty file counts as a history without matches: the header is written and the status
        // is 0, unlike a missing or damaged history, which gives 1.
        QCOMPARE(empty.out, QByteArray(mavo::history::HistoryCsvHeader) + "\r\n");
        QCOMPARE(QFileInfo(history_).size(), 0);
        // Limited to files, the listing leaves out "." and "..", so the history alone is expected.
        QCOMPARE(QDir(dir_.filePath(QStringLiteral("data/Mavo"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("history.sqlite")});
    }

    void noHistoryIsAnErrorAndWritesNothing() {
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(history_), qPrintable(run.err));
        // The failure must leave no trace on either side: no empty CSV, and no history created by
        // trying to open one.
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(history_));
    }

    void damagedHistoryIsLeftAsItIs() {
        QFile damaged(history_);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        const QByteArray bytes("these bytes are no history at all, and stay as they are\n");
        damaged.write(bytes);
        // Closing writes out the buffered bytes, so that the child finds the whole file.
        damaged.close();
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(history_), qPrintable(run.err));
        QVERIFY(!QFile::exists(target));
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), bytes);
    }

    void wrongCommandLinesShowTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{QStringLiteral("--export-history")};
        QTest::newRow("two files") << QStringList{QStringLiteral("--export-history"),
                                                  QStringLiteral("a.csv"), QStringLiteral("b.csv")};
        QTest::newRow("option after")
            << QStringList{QStringLiteral("a.csv"), QStringLiteral("--export-history")};
        // An equals sign with nothing behind it is a missing file name, answered with the usage
        // and status 2 and not with a failed export.
        QTest::newRow("nothing after the equals sign")
            << QStringList{QStringLiteral("--export-history=")};
        QTest::newRow("equals sign and a second file")
            << QStringList{QStringLiteral("--export-history=a.csv"), QStringLiteral("b.csv")};
    }
    void wrongCommandLinesShowTheUsage() {
        QFETCH(QStringList, arguments);
        const Run run = Mavo(arguments);
        QCOMPARE(run.status, 2);
        // The comparison minds upper and lower case, so the message has to contain "usage:" in
        // small letters.
        QVERIFY(run.err.contains(QStringLiteral("usage: mavo --export-history FILE")));
    }

private:
    // Writes one finished match of Ann's with two contracts and one still in play with a single
    // contract. The export must leave the second out, which is why writesEveryFinishedContract()
    // finds two rows and not three.
    void MakeHistory() {
        {
            QSqlDatabase database = mavo::fixture::OpenHistory(history_, QStringLiteral("make"));
            mavo::fixture::MatchFixture finished;
            finished.player = QStringLiteral("Ann");
            finished.place = 1;
            finished.contracts = mavo::fixture::RowsFromPoints({{50, 0, 0, 0}, {100, 0, 50, 0}});
            mavo::fixture::AddMatch(database, finished);
            mavo::fixture::MatchFixture unfinished;
            unfinished.state = QStringLiteral("in_play");
            unfinished.contracts = mavo::fixture::RowsFromPoints({{1, 2, 3, 4}});
            mavo::fixture::AddMatch(database, unfinished);
            database.close();
        }
        // Qt wants no QSqlDatabase object left on a connection when it is removed; the inner block
        // ends the life of the local one first. Removing it frees the name "make" for the next
        // call.
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
    }

    // The program can be replaced, which lets the standard output test start a shell instead.
    // Relative names such as a.csv would land in the temporary folder, the child's working
    // directory.
    Run Mavo(const QStringList& arguments, const QString& program = QStringLiteral(MAVO_PATH)) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(program, arguments);
        // Too slow or never started, the result is a Run with status -1; a child still running is
        // killed when process is destroyed.
        if (!process.waitForFinished(30000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir_;
    QString history_;
};

QTEST_GUILESS_MAIN(ExportHistoryCommandTest)
#include "export_history_command_test.moc"
