#include "ui/records_location.h"

#include "records/records_file.h"

#include <QDir>
#include <QStandardPaths>

#include <exception>

namespace {

// Makes the records file in dir unless it is there (starting from the records at
// startFrom when there are any) and checks that it can be written; the reason when
// either fails.
std::string TryRecordsFileIn(const std::string& dir, const std::string& startFrom = {}) {
    try {
        mavo::EnsureRecordsFile(dir, startFrom);
        mavo::CheckRecordsWritable(dir);
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace

std::string DataDirForRecords() {
    // The generic location, not the application's: it does not depend on the organisation
    // and application names the program sets for Qt.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    return (base + QStringLiteral("/Mavo/")).toStdString();
}

RecordsLocation ChooseRecordsLocation(const std::string& exeDir) {
    const std::string besideExecutable = TryRecordsFileIn(exeDir);
    if (besideExecutable.empty())
        return {exeDir, {}};

    const std::string dataDir = DataDirForRecords();
    std::string inDataDir;
    if (dataDir.empty())
        inDataDir = "No data directory for the records file";
    else if (!QDir().mkpath(QString::fromStdString(dataDir)))
        inDataDir = "Cannot create directory \"" + dataDir + "\"";
    else
        // A player whose file beside the executable has become unusable (written once
        // by another user, say) keeps its top ten.
        inDataDir = TryRecordsFileIn(dataDir, mavo::RecordsPath(exeDir));
    if (inDataDir.empty())
        return {dataDir, {}};
    return {exeDir, besideExecutable + "\n" + inDataDir};
}
