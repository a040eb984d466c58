#pragma once

#include <string>
#include <string_view>

namespace mavo::sim {

// True when the text is well-formed UTF-8 (no overlongs, surrogates or code points
// beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The number of characters (code points) of well-formed UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// Appends the text as a quoted JSON string. Quotes, backslashes and control characters
// are escaped; a byte that does not belong to a well-formed UTF-8 sequence becomes
// U+FFFD, so the line stays valid UTF-8 whatever the text holds.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace mavo::sim
