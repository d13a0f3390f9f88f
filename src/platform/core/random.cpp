/*
 * Draws every random value from one shared state, so the order of calls decides what each caller
 * gets.
 */
#include "platform/core/random.hpp"

#include <cmath>

namespace engine {

// PCG32: small, fast and the same on every platform, so seeded runs repeat exactly.
std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

void Random::seed(std::uint32_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

int Random::range(int min, int max) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. For a span of 10 the limit is
    // 4294967290, so the top six raw values are drawn again.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    return static_cast<float>(next()) / 4294967295.0f;
}

float Random::range(float a, float b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return std::isfinite(a) ? a : 0.0f;
    float lo = a < b ? a : b;
    float hi = a < b ? b : a;
    float v = lo + (hi - lo) * value();
    // Rounding can carry the sum just past hi.
    return v > hi ? hi : v;
}

}  // namespace engine
