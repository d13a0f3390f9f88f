#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/core/log.hpp"
#include "platform/store/prefs.hpp"
#include "support/test_folder.hpp"

namespace store_test {
namespace fs = std::filesystem;

// Each test gets its own folder, since the tests may run in parallel processes, and a store
// bound to the file in it.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::makeTestFolder("prefs");
        file_ = folder_ / engine::PlayerPrefs::kFileName;
        engine::PlayerPrefs::setListener(nullptr);
        engine::PlayerPrefs::open(file_);
        engine::Log::clear();
    }

    void TearDown() override {
        engine::PlayerPrefs::setListener(nullptr);
        engine::PlayerPrefs::open({});
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // A fresh process would find only what is on disk.
    void reload() { engine::PlayerPrefs::open(file_); }

    std::set<std::string> folderNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    fs::path file_;
};

}  // namespace store_test
