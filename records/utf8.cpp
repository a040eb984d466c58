/*
 * Walks text unit by unit through one scanner, so that repairing, validating and cutting agree on
 * where a unit ends. The scanner returns a length of at least 1, so the loops end even on
 * ill-formed text. Counting stands apart: it looks at single bytes and relies on well-formed
 * input.
 */
#include "records/utf8.h"

namespace mavo {

namespace {

struct UnitScan {
    std::size_t length; // bytes taken by the unit
    bool valid;
};

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Follows the well-formed byte sequences of UTF-8 (no overlongs, no surrogates, nothing
// above U+10FFFF). An ill-formed unit is the longest prefix of a possible sequence, so
// each bad stretch becomes as many replacement characters as other decoders show.
UnitScan ScanUnit(std::string_view text, std::size_t pos) {
    // pos must lie inside the text; the calling loops check that first.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {1, true};

    std::size_t needed = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        needed = 1;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        needed = 2;
        // After E0 a second byte below A0 would be overlong, and after ED one above 9F would be a
        // surrogate.
        if (lead == 0xE0)
            secondLow = 0xA0;
        else if (lead == 0xED)
            secondHigh = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        needed = 3;
        if (lead == 0xF0)
            secondLow = 0x90;
        else if (lead == 0xF4)
            secondHigh = 0x8F;
    } else {
        return {1, false};
    }

    std::size_t length = 1;
    for (std::size_t k = 0; k < needed; ++k) {
        if (pos + length >= text.size())
            return {length, false};
        const auto next = static_cast<unsigned char>(text[pos + length]);
        const bool fits = k == 0 ? InRange(next, secondLow, secondHigh) : InRange(next, 0x80, 0xBF);
        // The byte that does not fit stays outside the unit and is scanned next as a lead: E2 82
        // 41 gives a bad unit of two bytes, then the letter A.
        if (!fits)
            return {length, false};
        ++length;
    }
    return {length, true};
}

} // namespace

std::string Utf8Sanitised(std::string_view text) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string result;
    // A starting size only: one bad byte grows to three.
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const UnitScan unit = ScanUnit(text, pos);
        if (unit.valid)
            result.append(text.substr(pos, unit.length));
        else
            result.append(Replacement);
        pos += unit.length;
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const UnitScan unit = ScanUnit(text, pos);
        if (!unit.valid)
            return false;
        pos += unit.length;
    }
    return true;
}

std::size_t Utf8CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) {
        // Continuation bytes look like 10xxxxxx and are skipped: 5A 6F C3 AB counts as 3.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + ScanUnit(text, end).length;
        // With maxBytes 3, those same four bytes are cut to 2, as the last character would end at
        // 4.
        if (next > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

} // namespace mavo
