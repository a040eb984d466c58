#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mavo::sim {

// Reads an outside player's answer: exactly one JSON object (white space around it is
// fine) that has the member key with a whole-number value. Other members are allowed.
// Nothing when the text is not that; error then says why.
std::optional<long long> ParseAnswerMember(std::string_view text, std::string_view key,
                                           std::string& error);

} // namespace mavo::sim
