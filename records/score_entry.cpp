/*
 * Converts a score record between its in-memory form and a 20-byte layout whose score bytes have a
 * fixed order on any machine. Names are cut at a unit boundary when set and repaired when read as
 * text, so bytes from a file are carried over unchecked except for their length.
 */
#include "records/score_entry.h"

#include "records/utf8.h"

#include <algorithm>

namespace mavo {

namespace {

constexpr std::size_t ScoreOffset = 1 + MaxNameBytes;

} // namespace

std::string TScoreEntry::Name() const {
    const std::size_t length = std::min<std::size_t>(NameLength, MaxNameBytes);
    return Utf8Sanitised(std::string_view(NameBytes.data(), length));
}

void TScoreEntry::SetName(std::string_view utf8) {
    const std::string_view kept = Utf8Prefix(utf8, MaxNameBytes);
    // Clears what a longer earlier name left behind, since ToFileBytes copies all 15 bytes.
    NameBytes.fill('\0');
    std::copy(kept.begin(), kept.end(), NameBytes.begin());
    NameLength = static_cast<std::uint8_t>(kept.size());
}

ScoreEntryBytes ToFileBytes(const TScoreEntry& entry) {
    ScoreEntryBytes bytes{};
    bytes[0] = entry.NameLength;
    std::copy(entry.NameBytes.begin(), entry.NameBytes.end(), bytes.begin() + 1);
    // Unsigned, so the shifts bring in no sign bits. A score of 300 is 0x12C and is stored as 2C
    // 01 00 00.
    const auto score = static_cast<std::uint32_t>(entry.Score);
    for (std::size_t k = 0; k < 4; ++k)
        bytes[ScoreOffset + k] = static_cast<unsigned char>(score >> (8 * k));
    return bytes;
}

TScoreEntry FromFileBytes(const ScoreEntryBytes& bytes) {
    TScoreEntry entry;
    entry.NameLength = std::min<std::uint8_t>(bytes[0], MaxNameBytes);
    std::copy(bytes.begin() + 1, bytes.begin() + ScoreOffset, entry.NameBytes.begin());
    std::uint32_t score = 0;
    for (std::size_t k = 0; k < 4; ++k)
        score |= static_cast<std::uint32_t>(bytes[ScoreOffset + k]) << (8 * k);
    entry.Score = static_cast<std::int32_t>(score);
    return entry;
}

TScoreEntry MakeScoreEntry(std::string_view utf8Name, std::int32_t score) {
    TScoreEntry entry;
    entry.SetName(utf8Name);
    entry.Score = score;
    return entry;
}

} // namespace mavo
