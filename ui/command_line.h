#pragma once

#include <optional>

// The options the game answers on the terminal before it opens its window, so that they
// need no display: --help (or -h) prints the usage and --version the version, and any
// argument the game does not know prints the usage to standard error. Qt's own options
// (-platform, -style and the like) are left for QApplication. Returns the exit status
// when the command line has been answered (0, 1 when the answer could not be written, 2
// for an argument it does not know), none when the game is to start.
std::optional<int> RunCommandLine(int argc, char* argv[]);
