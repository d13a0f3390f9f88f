/*
 * Checks that a two-key lookup leaves the dictionary unchanged, while indexing by the first key
 * inserts an empty inner dictionary when there is none.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/multi_key_dictionary.hpp"

namespace {

TEST(MultiKeyDictionaryTest, ContainsKeyCreatesNothingAndTheIndexerCreatesAnEmptyInner) {
    MultiKeyDictionary<int, std::string, float> dictionary;
    EXPECT_FALSE(dictionary.ContainsKey(1, "a"));
    EXPECT_TRUE(dictionary.empty());

    // This read alone adds key 1, hence the size of 1 below.
    EXPECT_TRUE(dictionary[1].empty());
    EXPECT_EQ(dictionary.size(), 1u);
    EXPECT_FALSE(dictionary.ContainsKey(1, "a"));

    dictionary[1]["a"] = 2.5f;
    dictionary[2]["b"] = 4;
    EXPECT_TRUE(dictionary.ContainsKey(1, "a"));
    EXPECT_FALSE(dictionary.ContainsKey(1, "b"));
    EXPECT_FALSE(dictionary.ContainsKey(3, "a"));
    EXPECT_EQ(dictionary[2]["b"], 4);
    EXPECT_EQ(dictionary.size(), 2u);
}

}  // namespace
