/*
 * Checks that the command-line parser fills the options from one full command line, and that a
 * refused one yields no options but a message.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace {

// The error string starts empty in each call, so a message found there was written by this parse.
std::optional<app::Options> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = app::parseOptions(args, e);
    if (error) *error = e;
    return o;
}

}  // namespace

TEST(Options, ReadsEveryOption) {
    auto o = parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--seed", "42",
                    "--scene", "hardcourt", "--width", "1280", "--height", "720", "--fullscreen",
                    "--screenshot", "shot.png", "--stand-in-ads"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->scene, "hardcourt");
    EXPECT_EQ(o->width, 1280);
    EXPECT_EQ(o->height, 720);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->screenshot, "shot.png");
    EXPECT_TRUE(o->standInAds);
}

TEST(Options, RefusesBadArguments) {
    // One mistake per case: values missing, negative, with trailing letters or not numeric, sizes
    // too small (5) or too large (99999), and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},     {"--frames", "-3"},    {"--frames", "12x"}, {"--seed", "abc"},
        {"--width", "5"}, {"--height", "99999"}, {"--scene"},         {"--bogus"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, &error)) << args.front();
        EXPECT_FALSE(error.empty()) << args.front();
    }
}
