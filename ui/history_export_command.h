#pragma once

#include <optional>

// `mavo --export-history FILE`: writes the history at its usual place as CSV to FILE (or to
// standard output for "-") and ends, without a window or a display. Returns the exit
// status when the command line asks for it, none when the game is to start as usual.
std::optional<int> RunHistoryExportCommand(int argc, char* argv[]);
