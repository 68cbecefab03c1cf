#pragma once
// One step of splitmix64: the state moves on by a fixed odd step and the word it gives is well mixed.
// The program's random source draws from it, and so do the names of temporary files, each with a
// state of its own.

#include <cstdint>

namespace platform {

inline std::uint64_t SplitMixNext(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace platform
