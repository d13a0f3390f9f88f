#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the game.
class Random {
public:
    // From min inclusive to max exclusive; min when max <= min.
    static int range(int min, int max);
    // Within the closed bounds, given in either order.
    static float range(float a, float b);
    // In [0, 1].
    static float value();
    static void seed(std::uint32_t seed);

private:
    static std::uint32_t next();
    static inline std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace engine
