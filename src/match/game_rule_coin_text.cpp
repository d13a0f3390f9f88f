/*
 * Writes coin amounts with commas by splitting off three digits at a time from the right: 1000005
 * gives 005, then 000, then 1, joined as 1,000,005.
 */
#include <string>

#include "match/game_rule.hpp"

namespace {

// Takes 0 to 999 only; a fourth digit would make the unsigned fill count wrap around.
std::string padded(std::int64_t group) {
    std::string digits = std::to_string(group);
    return std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

std::string GameRule::GetCoinString(std::int64_t n) {
    if (n < 0) return {};
    if (n < 1000) return std::to_string(n);
    std::string text = padded(n % 1000);
    n /= 1000;
    while (n > 0) {
        const std::int64_t group = n % 1000;
        const bool mostSignificant = n < 1000;
        n /= 1000;
        text = (mostSignificant ? std::to_string(group) : padded(group)) + "," + text;
    }
    return text;
}
