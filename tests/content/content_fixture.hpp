#pragma once

#include "content/content.hpp"
#include "platform/animation/animation_clips.hpp"
#include "platform/core/templates.hpp"
#include "platform/render/texture_library.hpp"
#include "support/engine_fixture.hpp"

// A headless engine with every scene, template, clip and texture of the game registered.
class ContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::registerAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Templates::clear();
        engine::SceneManager::clear();
        engine::TextureLibrary::reset();
        engine::AnimationClips::clear();
    }
};
