/*
 * Times one world frame over many small hierarchies whose components read their world position on
 * each update and shift it on each fixed update, so transform work is part of the measured cost.
 * Building the objects and shutting the engine down stay outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/backend/null/null_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace {

class Ticker : public engine::Component {
public:
    float sum = 0;
    void update() override { sum += transform().position().x; }
    void fixedUpdate() override { transform().translate({0.001f, 0, 0}); }
};

// One frame of the core with 1,000 active components spread over a few hierarchies.
void BM_CoreFrame(benchmark::State& state) {
    engine::EngineOptions options;
    options.memoryStore = true;
    options.seed = 1;
    engine::Engine::init(options, std::make_unique<engine::NullBackend>());
    const int count = static_cast<int>(state.range(0));
    // An Arg of 1,000 gives 100 roots with ten children each; keep it a multiple of ten so that
    // the item count stays exact.
    for (int i = 0; i < count / 10; ++i) {
        auto& root = engine::GameObject::create("root" + std::to_string(i));
        for (int j = 0; j < 10; ++j)
            engine::GameObject::create("c", &root).addComponent<Ticker>();
    }
    // One frame runs untimed, which keeps any first-frame work out of the result.
    engine::Engine::runFrames(1, 1.0f / 60.0f);
    for (auto _ : state)
        engine::World::get().frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::shutdown();
}
BENCHMARK(BM_CoreFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
