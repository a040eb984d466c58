/*
 * Pins down the 20-byte file form of a score entry, the cutting and repair of its UTF-8 name, and
 * the order in which ExchangeSortByScore leaves equal scores. Most cases go through
 * MakeScoreEntry, ToFileBytes and FromFileBytes; a few write the fields or bytes directly to reach
 * states those would not produce. Expected values are spelled out, so a change of layout, padding
 * or swap order shows up here.
 */
#include "records/exchange_sort.h"
#include "records/score_entry.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mavo {
namespace {

// Byte 0 holds the name length, bytes 1 to 15 the name padded with zeros, and bytes 16 to 19 the
// score with its lowest byte first. So -2, which is 0xFFFFFFFE in two's complement, ends the
// record as FE FF FF FF.
TEST(ScoreEntry, FileBytesAreLengthNameAndLittleEndianScore) {
    const ScoreEntryBytes bytes = ToFileBytes(MakeScoreEntry("Jack", -2));
    const ScoreEntryBytes expected{4, 'J', 'a', 'c', 'k', 0, 0,    0,    0,    0,
                                   0, 0,   0,   0,   0,   0, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(ToFileBytes(MakeScoreEntry("", 0x01020304))[16], 0x04);
}

TEST(ScoreEntry, RoundTripKeepsNameAndFullScoreRange) {
    for (const std::int32_t score : {INT32_MIN, -120, 0, 1, INT32_MAX}) {
        const TScoreEntry back = FromFileBytes(ToFileBytes(MakeScoreEntry("Sandra", score)));
        EXPECT_EQ(back.Name(), "Sandra");
        EXPECT_EQ(back.Score, score);
    }
}

struct NameCut {
    std::string given;
    std::string stored;
};

TEST(ScoreEntry, NameKeepsAtMostFifteenBytesEndingOnACharacter) {
    const NameCut cases[] = {
        {"", ""},
        {"You", "You"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"},
        // Two-byte characters: 7 fit (14 bytes), the 8th would end at 16.
        {"ééééééééé", "ééééééé"},
        {"ABCDEFGHIJKLMNé", "ABCDEFGHIJKLMN"},
        // Three-byte characters fill the 15 bytes exactly.
        {"€€€€€€", "€€€€€"},
        {"😀😀😀😀", "😀😀😀"},
    };
    for (const NameCut& c : cases) {
        SCOPED_TRACE(c.given);
        TScoreEntry entry;
        // Stale bytes are planted first, so the loop below proves that SetName zeroes the tail
        // rather than merely shortening the length.
        entry.NameBytes.fill('x');
        entry.SetName(c.given);
        EXPECT_EQ(entry.NameLength, c.stored.size());
        EXPECT_EQ(entry.Name(), c.stored);
        for (std::size_t k = entry.NameLength; k < MaxNameBytes; ++k)
            EXPECT_EQ(entry.NameBytes[k], '\0') << "byte " << k;
    }
}

struct BadBytes {
    std::string raw;
    std::string shown;
};

// Bytes that cannot start or continue a character give one U+FFFD each, while a well-begun but cut
// character gives a single one: E2 82 becomes one mark, ED A0 80 three, because A0 may not follow
// ED.
TEST(ScoreEntry, InvalidUtf8ShowsReplacementCharacters) {
    const BadBytes cases[] = {
        {"\xE9t\xE9", "\uFFFDt\uFFFD"},                   // Latin-1 "été"
        {"ab\xE2\x82", "ab\uFFFD"},                       // cut character
        {"\xC0\xAF", "\uFFFD\uFFFD"},                     // overlong '/'
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\x80x\xFF", "\uFFFDx\uFFFD"},                   // stray bytes
    };
    for (const BadBytes& c : cases) {
        SCOPED_TRACE(c.shown);
        ScoreEntryBytes bytes{};
        bytes[0] = static_cast<unsigned char>(c.raw.size());
        std::copy(c.raw.begin(), c.raw.end(), bytes.begin() + 1);
        EXPECT_EQ(FromFileBytes(bytes).Name(), c.shown);
    }
}

TEST(ScoreEntry, LengthByteAboveFifteenReadsAsFifteen) {
    ScoreEntryBytes bytes{};
    bytes[0] = 200;
    for (std::size_t k = 1; k <= MaxNameBytes; ++k)
        bytes[k] = static_cast<unsigned char>('a' + k - 1);
    const TScoreEntry entry = FromFileBytes(bytes);
    EXPECT_EQ(entry.NameLength, 15);
    EXPECT_EQ(entry.Name(), "abcdefghijklmno");
    EXPECT_EQ(ToFileBytes(entry)[0], 15);

    // Setting the field directly bypasses FromFileBytes, so this shows that Name() limits the
    // length by itself and does not read past the 15 bytes.
    TScoreEntry raw;
    raw.NameLength = 255;
    raw.NameBytes.fill('z');
    EXPECT_EQ(raw.Name(), std::string(15, 'z'));
}

// The entries come by value because the sort works in place; the score is appended to each name so
// that a mismatch shows both.
std::vector<std::string> SortedNames(std::vector<TScoreEntry> entries) {
    ExchangeSortByScore(entries);
    std::vector<std::string> names;
    for (const TScoreEntry& entry : entries)
        names.push_back(entry.Name() + " " + std::to_string(entry.Score));
    return names;
}

// In the first case Sandra changes places with You, which lands You behind Jack; a stable sort
// would keep You ahead.
TEST(ExchangeSort, UnstableOrderOfTiesIsTheGames) {
    // A higher score passing over a run of equal ones reorders that run.
    EXPECT_EQ(SortedNames({MakeScoreEntry("You", 1), MakeScoreEntry("Jack", 1),
                           MakeScoreEntry("Sandra", 2), MakeScoreEntry("Ben", 0)}),
              (std::vector<std::string>{"Sandra 2", "Jack 1", "You 1", "Ben 0"}));
    EXPECT_EQ(SortedNames({MakeScoreEntry("P", 50), MakeScoreEntry("Q", 50),
                           MakeScoreEntry("R", 10), MakeScoreEntry("X", 60)}),
              (std::vector<std::string>{"X 60", "Q 50", "P 50", "R 10"}));
    // Equal scores alone cause no exchange, so the input order stays.
    EXPECT_EQ(SortedNames({MakeScoreEntry("A", 0), MakeScoreEntry("B", 0), MakeScoreEntry("C", 0)}),
              (std::vector<std::string>{"A 0", "B 0", "C 0"}));
    // The extreme value would expose a comparison made by subtraction, since 3 - INT32_MIN
    // overflows 32 bits.
    EXPECT_EQ(SortedNames({MakeScoreEntry("low", INT32_MIN), MakeScoreEntry("neg", -1),
                           MakeScoreEntry("pos", 3)}),
              (std::vector<std::string>{"pos 3", "neg -1", "low " + std::to_string(INT32_MIN)}));
}

} // namespace
} // namespace mavo
