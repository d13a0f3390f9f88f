#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

template <class V>
struct Keyframe {
    float time = 0;
    V value{};
};

// Between two keys: a straight line for numbers and vectors, the shorter arc for rotations, and
// a step for flags (a flag keeps its key's value until the next key).
inline float interpolateKeys(float a, float b, float f) {
    return a + (b - a) * f;
}
inline glm::vec3 interpolateKeys(const glm::vec3& a, const glm::vec3& b, float f) {
    return glm::mix(a, b, f);
}
inline glm::quat interpolateKeys(const glm::quat& a, const glm::quat& b, float f) {
    return glm::slerp(a, b, f);
}
inline bool interpolateKeys(bool a, bool /*b*/, float /*f*/) {
    return a;
}

inline bool finiteKeyValue(float v) {
    return std::isfinite(v);
}
inline bool finiteKeyValue(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool finiteKeyValue(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}
inline bool finiteKeyValue(bool) {
    return true;
}

// Keyframes of one value over a clip's time, sampled with clamping before the first key and
// after the last.
template <class V>
class KeyedCurve {
public:
    KeyedCurve() = default;
    // Keys are put in time order (keys at the same time keep their order, which makes a jump);
    // keys with a time or value that is not a finite number are left out.
    explicit KeyedCurve(std::vector<Keyframe<V>> keys) {
        std::erase_if(keys, [](const Keyframe<V>& k) {
            return !std::isfinite(k.time) || !finiteKeyValue(k.value);
        });
        std::stable_sort(keys.begin(), keys.end(), [](const Keyframe<V>& a, const Keyframe<V>& b) {
            return a.time < b.time;
        });
        if constexpr (std::is_same_v<V, glm::quat>)
            for (auto& k : keys)
                k.value = glm::normalize(k.value);
        keys_ = std::move(keys);
    }

    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe<V>>& keys() const { return keys_; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    V evaluate(float time) const {
        if (keys_.empty()) {
            if constexpr (std::is_same_v<V, glm::quat>) return glm::quat(1, 0, 0, 0);
            return V{};
        }
        if (!(time > keys_.front().time)) return keys_.front().value;  // also a NaN time
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<V>& k) { return t < k.time; });
        const Keyframe<V>& b = *next;
        const Keyframe<V>& a = *(next - 1);
        // a.time <= time < b.time, so the span is never zero here.
        float f = (time - a.time) / (b.time - a.time);
        return interpolateKeys(a.value, b.value, f);
    }

private:
    std::vector<Keyframe<V>> keys_;
};

}  // namespace engine
