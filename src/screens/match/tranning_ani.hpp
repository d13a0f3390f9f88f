#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

// The tutorial's hint animator. Until the tutorial is built it only registers itself when it
// loads.
class Tranning_Ani : public engine::Component {
public:
    static inline engine::Ref<Tranning_Ani> AniInstance;

    void awake() override { AniInstance = engine::Ref<Tranning_Ani>(this); }
};
