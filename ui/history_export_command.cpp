#include "ui/history_export_command.h"

#include "history/history_database.h"
#include "history/history_export.h"
#include "history/history_failure.h"
#include "history/history_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* ExportOption = "--export-history";
constexpr const char* ExportOptionWithValue = "--export-history=";

int Fail(const QString& message) {
    QTextStream(stderr) << "mavo: " << message << Qt::endl;
    return 1;
}

int FailOnOutput(const QString& reason) {
    return Fail(QCoreApplication::translate(
                    "mavo", "the history could not be written to standard output: %1")
                    .arg(reason));
}

} // namespace

std::optional<int> RunHistoryExportCommand(int argc, char* argv[]) {
    bool asked = false;
    for (int index = 1; index < argc; ++index)
        asked = asked || std::strcmp(argv[index], ExportOption) == 0 ||
                std::strncmp(argv[index], ExportOptionWithValue,
                             std::strlen(ExportOptionWithValue)) == 0;
    if (!asked)
        return std::nullopt;
    // Whether standard output is open is seen before anything else opens a file: a file
    // opened meanwhile would take its number, and the table would go into that file.
    const bool outputClosed = ::fcntl(STDOUT_FILENO, F_GETFD) == -1;
    // Only Qt Core: no window, no display.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // "--export-history FILE" or "--export-history=FILE".
    QString target;
    if (arguments.size() == 3 && arguments[1] == QLatin1String(ExportOption))
        target = arguments[2];
    else if (arguments.size() == 2 && arguments[1].startsWith(QLatin1String(ExportOptionWithValue)))
        target = arguments[1].mid(int(std::strlen(ExportOptionWithValue)));
    if (target.isEmpty()) {
        QTextStream(stderr) << "usage: mavo --export-history FILE   (FILE - for standard output)"
                            << Qt::endl;
        return 2;
    }
    if (target == QLatin1String("-") && outputClosed)
        return FailOnOutput(QString::fromLocal8Bit(std::strerror(EBADF)));
    const QString path = mavo::history::DefaultHistoryPath();
    // Exporting never makes a history where there is none.
    if (path.isEmpty() || !QFile::exists(path))
        return Fail(QCoreApplication::translate("mavo", "there is no history at %1 yet")
                        .arg(QDir::toNativeSeparators(path)));
    try {
        // Read as it is: an older history is not brought up to date, an empty one not made
        // into a history.
        const mavo::history::HistoryDatabase database(path,
                                                      mavo::history::HistoryDatabase::Access::Read);
        QString error;
        if (target == QLatin1String("-")) {
            // Straight to the descriptor, so that a failed write (a full disk, a closed
            // output or pipe) is seen at once and ends the command with its reason.
            std::signal(SIGPIPE, SIG_IGN);
            QFile out;
            if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
                return Fail(out.errorString());
            error = mavo::history::WriteHistoryCsv(database.Connection(), out);
            if (!error.isEmpty())
                return FailOnOutput(error);
        } else {
            error = mavo::history::ExportHistoryCsv(database.Connection(), target);
        }
        if (!error.isEmpty())
            return Fail(
                QCoreApplication::translate("mavo", "the history could not be exported to %1: %2")
                    .arg(QDir::toNativeSeparators(target), error));
    } catch (const mavo::history::HistoryFailure& failure) {
        return Fail(failure.Message());
    }
    return 0;
}
