/*
 * Compares the text made for coin amounts with a table running from the smallest to the largest
 * 64-bit value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "match/game_rule.hpp"

namespace {

TEST(CoinTextTest, GroupsDigitsInThreesAndHidesNegativeAmounts) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    // 1001 and 1005 need zeros inside the lower group, and the minimum has no positive counterpart
    // in 64 bits.
    for (const Case& c :
         {Case{0, "0"}, Case{5, "5"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1001, "1,001"},
          Case{1005, "1,005"}, Case{100000, "100,000"}, Case{350000, "350,000"},
          Case{1000000, "1,000,000"}, Case{1234567, "1,234,567"}, Case{10000001, "10,000,001"},
          Case{std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"}, Case{-1, ""},
          Case{std::numeric_limits<std::int64_t>::min(), ""}}) {
        EXPECT_EQ(GameRule::GetCoinString(c.amount), c.text) << c.amount;
    }
}

}  // namespace
