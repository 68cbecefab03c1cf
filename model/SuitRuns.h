#pragma once
// A suit walked from the top as one table row: for every set of ranks of a suit (bit r for rank
// index r) the ranks of the set in the order the suit is walked, and how many. The card questions
// list or pick from a suit with one lookup instead of a test per card.

#include <cstdint>

#include "model/CardCodes.h"

struct SuitRuns {
    std::uint8_t Count[256] = {};
    std::uint8_t Ranks[256][8] = {};
    template <int N>
    constexpr explicit SuitRuns(const int (&walk)[N]) {
        for (unsigned set = 0; set < 256; ++set)
            for (int rank : walk)
                if ((set >> rank) & 1u) Ranks[set][Count[set]++] = static_cast<std::uint8_t>(rank);
    }
};

namespace suitruns {
// A 10 K Q 9 8 7 (a suit without its Jack) and A K Q J 10 9 8 7 (the Null order), as rank indexes.
constexpr int PlainWalk[] = {ACE, TEN, KING, QUEEN, NINE, EIGHT, SEVEN};
constexpr int NullWalk[] = {ACE, KING, QUEEN, JACK, TEN, NINE, EIGHT, SEVEN};
}  // namespace suitruns

// The walk of a suit in the trump games (the Jack is left out) and in Null and Revolution.
inline constexpr SuitRuns PlainRuns(suitruns::PlainWalk);
inline constexpr SuitRuns NullRuns(suitruns::NullWalk);
