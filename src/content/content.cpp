#include "content/content.hpp"

#include "content/scenes/scenes.hpp"

namespace content {

void registerAll() {
    registerScenes();
}

}  // namespace content
