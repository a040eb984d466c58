/*
 * Turns a failure's kind, file path and detail into the translated text for the player, once as
 * the exception is built, for what(), and again on each call of Message(), which so follows the
 * translator installed at that moment.
 */
#include "history/history_failure.h"

#include <QCoreApplication>

#include <utility>

namespace mavo::history {

namespace {

// Both values go into one arg() call, which fills %1 and %2 in a single pass: a path that itself
// holds "%2" stays as it is, where chained calls would put the detail into it.
QString Compose(HistoryFailure::Kind kind, const QString& path, const QString& detail) {
    switch (kind) {
    case HistoryFailure::Kind::NotAHistory:
        return QCoreApplication::translate("HistoryFailure",
                                           "The history file %1 cannot be used: it is damaged "
                                           "or it is not a Mavo history (%2).\n"
                                           "The game goes on without a history in this run; "
                                           "the file is left as it is.")
            .arg(path, detail);
    case HistoryFailure::Kind::NewerVersion:
        return QCoreApplication::translate("HistoryFailure",
                                           "The history file %1 was written by a newer version "
                                           "of Mavo (%2).\n"
                                           "The game goes on without a history in this run; "
                                           "the file is left as it is.")
            .arg(path, detail);
    case HistoryFailure::Kind::CannotRead:
        return QCoreApplication::translate("HistoryFailure", "The history %1 cannot be read (%2).")
            .arg(path, detail);
    // Falls to the text after the switch, which so also serves a value outside the list.
    case HistoryFailure::Kind::CannotWrite:
        break;
    }
    return QCoreApplication::translate("HistoryFailure",
                                       "The history cannot be written to %1 (%2).\n"
                                       "The game goes on without a history in this run.")
        .arg(path, detail);
}

} // namespace

// The base class is initialised first, so Compose reads path and detail before they are moved into
// the members.
HistoryFailure::HistoryFailure(Kind kind, QString path, QString detail)
    : std::runtime_error(Compose(kind, path, detail).toStdString()), kind_(kind),
      path_(std::move(path)), detail_(std::move(detail)) {}

QString HistoryFailure::Message() const {
    return Compose(kind_, path_, detail_);
}

} // namespace mavo::history
