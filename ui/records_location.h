#pragma once

#include <string>

// Where the records file lives, chosen once at start-up: beside the executable when the
// file there can be opened for writing or made, otherwise in the player's data directory
// ($XDG_DATA_HOME/Mavo, normally ~/.local/share/Mavo), directories made as needed. Either
// way the file exists afterwards. One just made in the data directory starts from the
// records of a readable file beside the executable, and otherwise holds the default record.
struct RecordsLocation {
    // The directory, with its trailing '/'. When neither place works it is the
    // executable's directory, as for a program that keeps its records beside itself.
    std::string Dir;
    // Empty when the file is in place; otherwise why neither place works, for the
    // error box at start-up.
    std::string Failure;
};

// exeDir is the executable's directory, with its trailing '/'.
RecordsLocation ChooseRecordsLocation(const std::string& exeDir);

// The fallback directory, with its trailing '/', as the environment names it now; empty
// when there is no home to put it in.
std::string DataDirForRecords();
