// mavo --help, --version and a command line it does not know: answered on the terminal
// and ended, the same with a display (the offscreen platform) and without any.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program at MAVO_PATH as a child process and checks its exit status and what it wrote
// to its two output streams. Help and version must end with 0 and write to standard output alone;
// arguments it does not know must end with 2 and the usage on standard error; help that cannot be
// written ends with 1. The data functions repeat their rows without a platform and with the
// offscreen one. Mavo() runs the child in the surroundings built by Environment() and returns a
// Run, whose status stays -1 when the child did not end normally.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void helpAndVersionEndTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("shown");
        // The empty string stands for no platform set, which Environment() turns into a missing
        // QT_QPA_PLATFORM. Two passes over four rows give eight runs.
        for (const QString& platform : {QString(), QStringLiteral("offscreen")}) {
            const QByteArray where = platform.isEmpty() ? " without a display" : " offscreen";
            QTest::newRow("help" + where) << QStringList{QStringLiteral("--help")} << platform
                                          << QStringLiteral("--export-history FILE");
            QTest::newRow("-h" + where)
                << QStringList{QStringLiteral("-h")} << platform << QStringLiteral("--version");
            QTest::newRow("version" + where)
                << QStringList{QStringLiteral("--version")} << platform << QStringLiteral("mavo ");
            // Qt's own options, with their values, stand beside ours.
            QTest::newRow("Qt's options first" + where)
                << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                               QStringLiteral("-reverse"), QStringLiteral("--version")}
                << platform << QStringLiteral("mavo ");
        }
    }
    void helpAndVersionEndTheProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, shown);
        const Run run = Mavo(arguments, platform);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(shown) || run.out.contains(shown), qPrintable(run.out));
        // Standard error must stay empty, so a warning about a missing display fails the row even
        // when the status is 0.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }

    void versionIsOneLine() {
        const Run run = Mavo({QStringLiteral("--version")}, {});
        // "mavo 1.2" and a newline match; "mavo 1.2.3", or a version without its newline, does
        // not.
        QVERIFY2(QRegularExpression(QStringLiteral("^mavo [0-9]+\\.[0-9]+\\n$"))
                     .match(run.out)
                     .hasMatch(),
                 qPrintable(run.out));
    }

    void helpNamesEveryOption() {
        const Run run = Mavo({QStringLiteral("--help")}, {});
        for (const char* option : {"--help", "--version", "--export-history FILE"})
            QVERIFY2(run.out.contains(QLatin1String(option)), option);
    }

    void unknownArgumentsShowTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        for (const QString& platform : {QString(), QStringLiteral("offscreen")}) {
            const QByteArray where = platform.isEmpty() ? " without a display" : " offscreen";
            QTest::newRow("unknown option" + where)
                << QStringList{QStringLiteral("--bogus")} << platform;
            QTest::newRow("single dash" + where) << QStringList{QStringLiteral("-x")} << platform;
            QTest::newRow("a file" + where) << QStringList{QStringLiteral("match.txt")} << platform;
            // --version takes no value, so "--version=2" counts as unknown and must not print the
            // version.
            QTest::newRow("a value for --version" + where)
                << QStringList{QStringLiteral("--version=2")} << platform;
            QTest::newRow("after a Qt option" + where)
                << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                               QStringLiteral("--bogus")}
                << platform;
            // A known option further on does not rescue the line: --help after --bogus still gives
            // status 2 and nothing on standard output.
            QTest::newRow("unknown before help" + where)
                << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")} << platform;
            QTest::newRow("a Qt option without its value" + where)
                << QStringList{QStringLiteral("-style")} << platform;
        }
    }
    void unknownArgumentsShowTheUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        const Run run = Mavo(arguments, platform);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        QVERIFY2(run.err.contains(QStringLiteral("Usage: mavo")), qPrintable(run.err));
    }

    // A help that cannot be written is a failure, not a silent success.
    void helpThatCannotBeWrittenFails() {
        // On Linux a write to /dev/full fails as if the disk were full, so the child meets a real
        // write error.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QProcess process;
        process.setProcessEnvironment(Environment({}));
        // The child's output goes straight to the device and not through a pipe to this test,
        // which is why Mavo() cannot be used here.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(MAVO_PATH), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
    }

private:
    // Begins with the test's own environment, so that settings such as library paths still reach
    // the child, then takes out what would lead it to a display.
    QProcessEnvironment Environment(const QString& platform) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // Data and settings are looked for in the temporary folder, which keeps the user's own
        // files out of the tests.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("config")));
        return environment;
    }

    Run Mavo(const QStringList& arguments, const QString& platform) {
        QProcess process;
        process.setProcessEnvironment(Environment(platform));
        process.setWorkingDirectory(dir_.path());
        process.start(QStringLiteral(MAVO_PATH), arguments);
        // A program that opened its window instead would wait here for ever: it is ended.
        if (!process.waitForFinished(15000)) {
            process.kill();
            // kill() does not wait. The second wait lets the child end before its QProcess is
            // destroyed; the Run returned then has status -1, which no test expects. A program
            // that could not be started comes this way too.
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir_;
};

// The test needs no display of its own, because the windows, if there were some, would belong to
// the child.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
