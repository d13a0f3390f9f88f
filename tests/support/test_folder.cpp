/*
 * Builds a folder path from prefix, suite, test and process id, and empties whatever an earlier
 * run left there.
 */
#include "support/test_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace testing_support {

std::filesystem::path makeTestFolder(std::string_view prefix) {
    // Null outside a running test, so call this only from a test or its set-up.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised test names contain slashes, which would otherwise split the path.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    std::string leaf(prefix);
    leaf += "-" + name + "-" + std::to_string(::getpid());
    auto folder = std::filesystem::path(::testing::TempDir()) / leaf;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace testing_support
