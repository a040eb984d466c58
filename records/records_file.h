#pragma once

#include "records/score_entry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mavo {

// A finished match keeps this many records: the top ten.
inline constexpr std::size_t MaxRecords = 10;

// The directory part of a path, up to and including its last '/'; empty without one.
std::string ExeDirectory(std::string_view executablePath);
// The records file in that directory: exeDir + "Mavo.ini".
std::string RecordsPath(const std::string& exeDir);

// Creates the records file unless a file of that name exists; an existing file is never
// read or changed, even an empty one. The new file holds the first ten whole records of
// the file at startFrom when that can be read (the records of another place, so a player
// who moves keeps the top ten), and otherwise the default record "Jack" 0. It is complete
// before it gets its name. Throws std::system_error (a std::runtime_error) naming the
// path and the cause when the file cannot be made, and when what bears the name is no
// regular file (a directory, a FIFO, a device, a link to nothing or a loop of links).
void EnsureRecordsFile(const std::string& exeDir, const std::string& startFrom = {});

// Throws std::system_error naming the path and the cause unless the records file in that
// directory can be opened for both reading and writing.
void CheckRecordsWritable(const std::string& exeDir);

// What a match end did to the records.
struct RecordsUpdate {
    // The new list is in the file and the top list has been shown.
    bool shown = false;
    // The new record's place in the new list (0 the first), or -1 when it did not make the
    // list or nothing was written.
    int place = -1;
    // Why the result could not be recorded, naming the file; empty when it was, and
    // when there is no records file at all (removed while the program ran).
    std::string failure;
};

// Merges (name, score) into the first ten records of the file, writes the best ten back
// and, with the new file in place, calls showTopList(). The new list is written in full
// before it replaces the old file with a rename, so any failure leaves the old file as it
// was; temporaries left by a process killed during an earlier rewrite are removed. A
// missing file changes nothing and reports nothing; a file that cannot be read or written,
// or that is not a regular file, changes nothing and reports why. Where no new file can be
// made beside a writable file, the file is rewritten in place. When Mavo.ini is a symbolic
// link, its target is rewritten and the link stays. Never throws.
RecordsUpdate RecordMatchResult(const std::string& exeDir, std::string_view name,
                                std::int32_t score, const std::function<void()>& showTopList);
// As above; showTopList is told the new record's place in the list (or -1).
RecordsUpdate RecordMatchResultAtPlace(const std::string& exeDir, std::string_view name,
                                       std::int32_t score,
                                       const std::function<void(int place)>& showTopList);

// Hands over the first ten whole records of the file in file order, reading no further; a
// trailing part shorter than a record is ignored. A missing file, one that cannot be
// opened for both reading and writing, or one that is not a regular file, yields nothing.
// Stops quietly at a read error. Never throws.
void LoadTopList(const std::string& exeDir,
                 const std::function<void(const TScoreEntry&)>& receiver);

} // namespace mavo
