#pragma once

#include "ui/table_snapshot.h"

#include <QJsonObject>

namespace mavo {

// The table of a remote table's line as the friend's own seat sees it: its hand where
// the player's hand is, the other seats around it in the order of play.
TableSnapshot FriendSnapshot(const QJsonObject& line);

} // namespace mavo
