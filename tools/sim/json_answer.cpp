/*
 * Checks one line of JSON and pulls a single whole number out of it, without building a tree. A
 * cursor moves forward over the borrowed text: ParseAnswerMember walks the outer object's members
 * itself and hands each value to the reader, which calls itself for nested ones. Failure anywhere
 * makes the whole text unusable, since the cursor is not put back. What is wrong with the text is
 * therefore decided only once, at the end.
 */
#include "tools/sim/json_answer.h"

#include <cctype>
#include <charconv>

namespace mavo::sim {

namespace {

// A small strict reader of JSON text, enough to check that an answer is well formed.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }
    // Does not skip white space itself, so trailing blanks count as more text unless SkipSpace ran
    // first.
    bool AtEnd() const { return pos_ == text_.size(); }
    // On a mismatch only white space is consumed, so callers can try one character and then
    // another, as with a comma and then the closing bracket.
    bool Take(char expected) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == expected) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Peek(char expected) {
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == expected;
    }

    std::optional<std::string> String() {
        if (!Take('"'))
            return std::nullopt;
        std::string value;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                return value;
            // The cast matters where char is signed: a byte from 0x80 up would be negative there
            // and be refused as a control character.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                value += c;
                continue;
            }
            if (pos_ >= text_.size())
                return std::nullopt;
            const char escaped = text_[pos_++];
            if (escaped == 'u') {
                if (pos_ + 4 > text_.size())
                    return std::nullopt;
                for (int i = 0; i < 4; ++i) {
                    if (!std::isxdigit(static_cast<unsigned char>(text_[pos_++])))
                        return std::nullopt;
                }
                value += '?'; // member names that matter here are plain ASCII
            } else if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos) {
                value += escaped;
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // A JSON number; whole is set when it has no fraction or exponent.
    bool Number(bool& whole, long long& integer) {
        SkipSpace();
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-')
            ++pos_;
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
            return false;
        // Refuses 07 and -07, while 0, -0 and 0.5 pass because no digit follows the zero.
        if (text_[pos_] == '0' && pos_ + 1 < text_.size() &&
            std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))
            return false; // no leading zeros
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        whole = true;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            whole = false;
            ++pos_;
            if (!Digits())
                return false;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            whole = false;
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
                ++pos_;
            if (!Digits())
                return false;
        }
        const std::string_view literal = text_.substr(start, pos_ - start);
        // A literal that overflows is still valid JSON: 99999999999999999999 returns true with
        // whole false, so the caller reports it as not a whole number rather than as a malformed
        // answer. 3.0 and 1e2 end the same way.
        if (whole) {
            const auto [end, error] =
                std::from_chars(literal.data(), literal.data() + literal.size(), integer);
            if (error != std::errc())
                whole = false; // too large to be a slot or a contract anyway
        }
        return true;
    }

    // Any JSON value; whole-number values are reported through integer.
    bool Value(bool& isInteger, long long& integer, int depth = 0) {
        isInteger = false;
        // Bounds the recursion, so deeply nested input cannot exhaust the stack. A member's value
        // starts at depth 0, so 65 nested arrays are accepted and 66 are refused.
        if (depth > 64)
            return false;
        SkipSpace();
        if (pos_ >= text_.size())
            return false;
        const char c = text_[pos_];
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++pos_;
            // The empty container is handled here because the loop below demands an element on
            // each pass, which is also what refuses a trailing comma as in [1,].
            if (Take(close))
                return true;
            do {
                if (c == '{' && (!String() || !Take(':')))
                    return false;
                // Numbers inside a container are checked and dropped, so a member holding [3] does
                // not count as a whole number.
                bool nestedInteger = false;
                long long nested = 0;
                if (!Value(nestedInteger, nested, depth + 1))
                    return false;
            } while (Take(','));
            return Take(close);
        }
        if (c == '"')
            return String().has_value();
        // Only the prefix is compared; in truex the leftover x then fails the caller's search for
        // a comma or closing bracket.
        for (std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(pos_, word.size()) == word) {
                pos_ += word.size();
                return true;
            }
        }
        bool whole = false;
        if (!Number(whole, integer))
            return false;
        isInteger = whole;
        return true;
    }

private:
    // Needs at least one digit, which refuses 1. and 1e.
    bool Digits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        return pos_ > start;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<long long> ParseAnswerMember(std::string_view text, std::string_view key,
                                           std::string& error) {
    JsonReader reader(text);
    std::optional<long long> found;
    bool foundNonInteger = false;
    bool wellFormed = reader.Take('{');
    if (wellFormed && !reader.Take('}')) {
        do {
            const std::optional<std::string> name = reader.String();
            bool isInteger = false;
            long long value = 0;
            if (!name || !reader.Take(':') || !reader.Value(isInteger, value)) {
                wellFormed = false;
                break;
            }
            // Only the outer object's names are compared with key. If it appears twice, the last
            // whole number is kept: 1 then 2 gives 2, and 1 then a string still gives 1.
            if (*name == key) {
                if (isInteger)
                    found = value;
                else
                    foundNonInteger = true;
            }
        } while (reader.Take(','));
        wellFormed = wellFormed && reader.Take('}');
    }
    reader.SkipSpace();
    // The form is judged before the member, so a value already found is discarded when anything
    // but white space follows the object. On success error is left untouched.
    if (!wellFormed || !reader.AtEnd()) {
        error = "the answer is not one JSON object";
        return std::nullopt;
    }
    if (!found) {
        // Built by appends: GCC 12 at -O3 misreads "literal" + std::string as overlapping.
        error = foundNonInteger ? "\"" : "the answer has no \"";
        error.append(key).append(foundNonInteger ? "\" is not a whole number" : "\"");
        return std::nullopt;
    }
    return found;
}

} // namespace mavo::sim
