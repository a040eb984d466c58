#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mavo {

// UTF-8 text is read in units: one well-formed character, or one ill-formed stretch of
// bytes that a reader shows as a single U+FFFD replacement character.

// The text with every ill-formed unit replaced by U+FFFD, so it is valid UTF-8.
std::string Utf8Sanitised(std::string_view text);

// True when the text holds no ill-formed unit.
bool IsValidUtf8(std::string_view text);

// The number of characters (code points) of well-formed UTF-8 text.
std::size_t Utf8CharacterCount(std::string_view utf8);

// The longest prefix of at most maxBytes bytes that does not end inside a unit.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

} // namespace mavo
