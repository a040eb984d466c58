#pragma once

#include <string>
#include <string_view>

namespace mavo::sim {

// Appends the text as a quoted JSON string. Quotes, backslashes and control characters
// are escaped; each ill-formed stretch of UTF-8 becomes one U+FFFD, as in the records
// file's names, so the line stays valid UTF-8 whatever the text holds.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace mavo::sim
