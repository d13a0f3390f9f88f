/*
 * Sets a label's animated alpha, clamped to 0 to 1; non-finite values are ignored.
 */
#include "platform/screen/text_label.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void TextLabel::setAnimatedAlpha(float alpha) {
    if (std::isfinite(alpha)) color_.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
