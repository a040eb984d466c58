#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mavo {

inline constexpr std::size_t ScoreEntrySize = 20;
inline constexpr std::size_t MaxNameBytes = 15;

// One name with one score: a record of the records file and a row of the score
// dialog. The name is a length byte and up to 15 bytes of UTF-8.
struct TScoreEntry {
    std::uint8_t NameLength = 0;
    std::array<char, MaxNameBytes> NameBytes{};
    std::int32_t Score = 0;

    // The name as valid UTF-8: bytes that are not UTF-8 show as U+FFFD, and a length
    // above 15 counts as 15.
    std::string Name() const;
    // Stores at most 15 bytes of the name, cut where a character ends, never inside one.
    // The bytes after the name are zero.
    void SetName(std::string_view utf8);
};
static_assert(sizeof(TScoreEntry) == ScoreEntrySize);

// The 20 bytes of a record on disk: length byte, 15 name bytes, score little-endian.
using ScoreEntryBytes = std::array<unsigned char, ScoreEntrySize>;

ScoreEntryBytes ToFileBytes(const TScoreEntry& entry);
// A length byte above 15 (a file written elsewhere) reads as 15, so a rewrite stores 15.
TScoreEntry FromFileBytes(const ScoreEntryBytes& bytes);

// A new entry with the given name (cut as SetName cuts) and score.
TScoreEntry MakeScoreEntry(std::string_view utf8Name, std::int32_t score);

} // namespace mavo
