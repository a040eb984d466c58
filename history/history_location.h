#pragma once

#include <QString>

namespace mavo::history {

// Where the game keeps its history: $XDG_DATA_HOME/Mavo/history.sqlite (normally
// ~/.local/share/Mavo/history.sqlite). Empty when the platform names no data folder.
QString DefaultHistoryPath();

} // namespace mavo::history
