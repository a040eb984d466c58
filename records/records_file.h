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

// Creates the records file with the default record "Jack" 0 when no file of that name
// exists. An existing file is never read or changed, even an empty one. Throws
// std::system_error (a std::runtime_error) naming the path and the cause on failure.
void EnsureRecordsFile(const std::string& exeDir);

// Merges (name, score) into the first ten records of the file, writes the best ten back
// and, with the new file in place, calls showTopList(). The new list goes to a temporary
// file that replaces the old one only once it is complete on disk, so any failure leaves
// the old file as it was. A missing file, or one that cannot be opened for both reading
// and writing, changes nothing. Where no new file can be made beside a writable file,
// the file is rewritten in place. When Mavo.ini is a symbolic link, its target is
// rewritten and the link stays. Never throws; returns whether the top list was shown.
bool RecordMatchResult(const std::string& exeDir, std::string_view name, std::int32_t score,
                       const std::function<void()>& showTopList);

// Hands over every whole record of the file in file order; a trailing part shorter than
// a record is ignored. A missing file, or one that cannot be opened for both reading and
// writing, yields nothing. Stops quietly at a read error. Never throws.
void LoadTopList(const std::string& exeDir,
                 const std::function<void(const TScoreEntry&)>& receiver);

} // namespace mavo
