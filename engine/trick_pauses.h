#pragma once

#include <array>

namespace mavo {

// How long a completed trick stays on show, in milliseconds: the pauses the player may
// choose, the default three seconds first.
inline constexpr std::array<int, 3> TrickPauses{3000, 1500, 750};
inline constexpr int DefaultTrickPauseMs = TrickPauses[0];

} // namespace mavo
