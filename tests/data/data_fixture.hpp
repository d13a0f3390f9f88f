#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/store/prefs.hpp"
#include "support/test_folder.hpp"

namespace data_test {
namespace fs = std::filesystem;

inline constexpr std::string_view kFlush = "<flush>";

// Records the store's writes and flushes in one sequence, flushes marked as kFlush.
struct StoreRecorder : engine::PrefsListener {
    void onWrite(std::string_view key) override { events.emplace_back(key); }
    void onFlush() override { events.emplace_back(kFlush); }

    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != kFlush) out.push_back(e);
        return out;
    }
    int flushes() const {
        return static_cast<int>(std::count(events.begin(), events.end(), kFlush));
    }
    void clear() { events.clear(); }

    std::vector<std::string> events;
};

// Each test gets a store bound to a file of its own and a recorder on it.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::makeTestFolder("data");
        file_ = folder_ / engine::PlayerPrefs::kFileName;
        engine::PlayerPrefs::open(file_);
        engine::PlayerPrefs::setListener(&store_);
        engine::Log::clear();
    }

    void TearDown() override {
        engine::PlayerPrefs::setListener(nullptr);
        engine::PlayerPrefs::open({});
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Drops everything in memory that was not flushed, as a restart would.
    void reload() { engine::PlayerPrefs::open(file_); }

    // Writes without the recorder hearing them: the state a test starts from.
    void given(std::string_view key, int value) {
        engine::PlayerPrefs::setListener(nullptr);
        engine::PlayerPrefs::setInt(key, value);
        engine::PlayerPrefs::setListener(&store_);
    }

    int stored(std::string_view key, int absent = -999) const {
        return engine::PlayerPrefs::getInt(key, absent);
    }

    // Whether the recorded events contain the expected ones in this order (others may come
    // between).
    ::testing::AssertionResult inOrder(const std::vector<std::string>& expected) const {
        std::size_t from = 0;
        for (const auto& e : expected) {
            auto it = std::find(store_.events.begin() + static_cast<std::ptrdiff_t>(from),
                                store_.events.end(), e);
            if (it == store_.events.end())
                return ::testing::AssertionFailure() << "\"" << e << "\" missing or out of order";
            from = static_cast<std::size_t>(it - store_.events.begin()) + 1;
        }
        return ::testing::AssertionSuccess();
    }

    StoreRecorder store_;
    fs::path folder_;
    fs::path file_;
};

}  // namespace data_test
