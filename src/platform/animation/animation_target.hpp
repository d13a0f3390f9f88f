#pragma once

namespace engine {

// A screen element whose colour alpha and enabled flag animation clips can key. Screen
// textures and text labels implement it; their place is their transform's position.
class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual float animatedAlpha() const = 0;
    virtual void setAnimatedAlpha(float alpha) = 0;  // 0..1
    virtual bool animatedEnabled() const = 0;
    virtual void setAnimatedEnabled(bool enabled) = 0;
};

}  // namespace engine
