#pragma once

#include "records/score_entry.h"

#include <span>
#include <utility>

namespace mavo {

// Highest score first, by the one exchange sort the game uses everywhere: each place i
// swaps with every later place j whose score is strictly greater. It is not stable; the
// order it leaves among equal scores is part of what the player sees.
// Returns where the entry at place `followed` has gone (unchanged when it is no place).
inline std::size_t ExchangeSortByScore(std::span<TScoreEntry> entries,
                                       std::size_t followed = std::size_t(-1)) {
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i].Score < entries[j].Score) {
                std::swap(entries[i], entries[j]);
                if (followed == i)
                    followed = j;
                else if (followed == j)
                    followed = i;
            }
        }
    }
    return followed;
}

} // namespace mavo
