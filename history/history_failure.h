#pragma once

#include <QString>

#include <stdexcept>

namespace mavo::history {

// Why the history cannot be used: the file is not a history (damaged, or another
// program's), it comes from a newer version of the game, or it cannot be written (a full
// disk, a read-only folder), or, where it is only to be read, it cannot be read (there is
// none). Whoever catches it plays on without a history.
class HistoryFailure : public std::runtime_error {
public:
    enum class Kind { NotAHistory, NewerVersion, CannotWrite, CannotRead };

    // detail: the reason in a few words (SQLite's own message, or the version found).
    HistoryFailure(Kind kind, QString path, QString detail);

    Kind kind() const { return kind_; }
    const QString& path() const { return path_; }
    const QString& detail() const { return detail_; }

    // The text for the player: the file, the reason, and that play goes on without a
    // history; for a file that is not used, that it has been left as it is.
    QString Message() const;

private:
    Kind kind_;
    QString path_;
    QString detail_;
};

} // namespace mavo::history
