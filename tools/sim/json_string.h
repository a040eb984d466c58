#pragma once

#include <string>
#include <string_view>

namespace mavo::sim {

// Appends the text as a quoted JSON string. Quotes, backslashes and control characters
// are escaped; each ill-formed stretch of UTF-8 becomes one U+FFFD, as in the records
// file's names, so the line stays valid UTF-8 whatever the text holds.
void AppendJsonString(std::string& out, std::string_view text);

// The same escaping without the quotes around: the text as it stands inside a JSON
// string, for text shown among other words on a line of its own.
void AppendJsonEscaped(std::string& out, std::string_view text);

} // namespace mavo::sim
