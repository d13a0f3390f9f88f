#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/backend.hpp"

namespace engine {

struct EngineOptions {
    std::filesystem::path dataDir;  // empty: the user's data folder
    bool memoryStore = false;       // keep the preference store in memory only (tests)
    std::optional<std::uint32_t> seed;
};

// The frame driver: owns the backend and steps the world.
class Engine {
public:
    static void init(const EngineOptions& options, std::unique_ptr<Backend> backend);
    static void shutdown();
    static Backend& backend();

    // One frame of the given real length (the backend's measured delta when absent).
    static void frame(std::optional<float> realDelta = {});
    static void runFrames(int count, float realDelta);
    // Runs until the window closes, the game quits, or `maxFrames` frames when positive.
    static void run(std::int64_t maxFrames = 0);
};

}  // namespace engine
