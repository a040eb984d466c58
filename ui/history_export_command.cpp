#include "ui/history_export_command.h"

#include "history/history_database.h"
#include "history/history_export.h"
#include "history/history_failure.h"
#include "history/history_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstring>

namespace {

constexpr const char* ExportOption = "--export-history";

int Fail(const QString& message) {
    QTextStream(stderr) << "mavo: " << message << Qt::endl;
    return 1;
}

} // namespace

std::optional<int> RunHistoryExportCommand(int argc, char* argv[]) {
    bool asked = false;
    for (int index = 1; index < argc; ++index)
        asked = asked || std::strcmp(argv[index], ExportOption) == 0;
    if (!asked)
        return std::nullopt;
    // Only Qt Core: no window, no display.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || arguments[1] != QLatin1String(ExportOption)) {
        QTextStream(stderr) << "usage: mavo --export-history FILE   (FILE - for standard output)"
                            << Qt::endl;
        return 2;
    }
    const QString target = arguments[2];
    const QString path = mavo::history::DefaultHistoryPath();
    // Exporting never makes a history where there is none.
    if (path.isEmpty() || !QFile::exists(path))
        return Fail(QCoreApplication::translate("mavo", "there is no history at %1 yet")
                        .arg(QDir::toNativeSeparators(path)));
    try {
        const mavo::history::HistoryDatabase database(path);
        QString error;
        if (target == QLatin1String("-")) {
            QFile out;
            if (!out.open(stdout, QIODevice::WriteOnly))
                return Fail(out.errorString());
            error = mavo::history::WriteHistoryCsv(database.Connection(), out);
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
