#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/core/log.hpp"
#include "platform/store/prefs.hpp"

namespace store_test {
namespace fs = std::filesystem;

// Each test gets its own folder, since the tests may run in parallel processes, and a store
// bound to the file in it.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        folder_ =
            fs::path(::testing::TempDir()) / ("prefs-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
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
