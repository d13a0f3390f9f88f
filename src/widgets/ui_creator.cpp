/*
 * Keeps hold of the last screen made so that it can be destroyed later: createUI() replaces ojUI
 * with its result, and desdroyUI() clears it before unloading unused assets.
 */
#include "widgets/ui_creator.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/templates.hpp"

engine::GameObject* UICreator::createUI(engine::GameObject* parent, std::string_view path) {
    // No destroy call is made for an earlier screen; that takes desdroyUI() first.
    ojUI.reset();
    // A missing template is reported by the loader itself, naming the path.
    const bool known = engine::Templates::has(path);
    engine::GameObject* made = engine::Templates::instantiate(path, parent);
    // A screen that asked for its own destruction while being made counts as failed.
    if (made && !made->destroyRequested()) ojUI = engine::Ref<engine::GameObject>(made);
    if (!ojUI) {
        // Only a known template is warned about here, so a missing one is not reported twice.
        if (known)
            engine::Log::warning("create " + (parent ? parent->name() : std::string("scene")) +
                                 " UI failed");
        return nullptr;
    }
    return ojUI.get();
}

void UICreator::desdroyUI() {
    if (ojUI) engine::GameObject::destroy(ojUI.get());
    ojUI.reset();
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}
