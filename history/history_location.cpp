#include "history/history_location.h"

#include <QStandardPaths>

namespace mavo::history {

QString DefaultHistoryPath() {
    // The generic location, as for the records file: it does not depend on the
    // organisation and application names the program sets for Qt.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/Mavo/history.sqlite");
}

} // namespace mavo::history
