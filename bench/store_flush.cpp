/*
 * Times saving and loading the preference store with a few thousand keys on a real file. Each
 * benchmark opens a store in its own temporary folder, fills it with the same mix and then repeats
 * one operation. PlayerPrefs is static, shared state, so both detach it from the file before they
 * delete the folder.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/prefs.hpp"

namespace {
namespace fs = std::filesystem;

// A store of the size a long-played game reaches: ints, floats and strings mixed.
void fillStore(int keys) {
    // The remainder by three spreads the kinds evenly: key 0 is an int, key 1 a float, key 2 a
    // string. With 2,000 keys the largest int is 1998 * 7919 = 15,822,162, well inside the range.
    for (int i = 0; i < keys; ++i) {
        std::string key = "key " + std::to_string(i);
        switch (i % 3) {
            case 0:
                engine::PlayerPrefs::setInt(key, i * 7919);
                break;
            case 1:
                engine::PlayerPrefs::setFloat(key, static_cast<float>(i) / 3.0f);
                break;
            default:
                engine::PlayerPrefs::setString(key, "value " + std::to_string(i) + " with, spaces");
                break;
        }
    }
}

// The process id keeps two runs at the same time from sharing a folder.
fs::path benchFolder(const char* name) {
    return fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}

void BM_FlushStore(benchmark::State& state) {
    const fs::path folder = benchFolder("bench-store-flush");
    engine::PlayerPrefs::open(folder / engine::PlayerPrefs::kFileName);
    fillStore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Change one value per flush, as the game does between saves.
        engine::PlayerPrefs::setInt("key 0", static_cast<int>(state.iterations()));
        if (!engine::PlayerPrefs::save()) state.SkipWithError("save failed");
    }
    // Takes the final file size as the size of every flush. It must be read before the store is
    // opened elsewhere, while file() still names this file.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(engine::PlayerPrefs::file())));
    engine::PlayerPrefs::open({});
    fs::remove_all(folder);
}
BENCHMARK(BM_FlushStore)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LoadStore(benchmark::State& state) {
    const fs::path folder = benchFolder("bench-store-load");
    const fs::path file = folder / engine::PlayerPrefs::kFileName;
    engine::PlayerPrefs::open(file);
    fillStore(static_cast<int>(state.range(0)));
    // The loop reopens this file, so the keys must be on disk first.
    engine::PlayerPrefs::save();
    for (auto _ : state) {
        engine::PlayerPrefs::open(file);
        benchmark::DoNotOptimize(engine::PlayerPrefs::hasKey("key 1"));
    }
    engine::PlayerPrefs::open({});
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadStore)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
