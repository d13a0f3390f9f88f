#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The game's counting constants and the screen metrics: every screen is laid out for an
// 800 x 480 reference and scaled to the device.
class GlobalDefine {
public:
    static constexpr int AI_NUMBER = 32;  // characters per sex in the roster
    static constexpr int MAN_LIMB = 11;   // dress parts of the man
    static constexpr int GIRL_LIMB = 7;   // dress parts of the woman
    static constexpr int NOT = -1;        // an absent dress part, nothing chosen
    static constexpr int RACKET_NUMBER = 7;
    static constexpr int CAP_NUMBER = 7;
    static constexpr int SCARF_NUMBER = 7;
    static constexpr int MAN_CLOTHES_NUMBER = 6;
    static constexpr int GIRL_CLOTHES_NUMBER = 5;
    static constexpr int worldTourNumber = 14;

    // Screen-width class: wider than 850 px, 750 to 850 px, narrower than 750 px.
    enum class screenArea { largeThan800 = 0, equal800 = 1, smallThan800 = 2 };

    // Game time scale while a match is played.
    static inline float timeScaleSpeed = 1.2f;
    static inline float STANDARD_SCREEN_WIDETH = 800;
    static inline float STANDARD_SCREEN_HEIGHT = 480;
    static inline screenArea currentScreenArea = screenArea::equal800;
    // Used when the platform reports a DPI of 0.
    static inline float DEAULT_SCREEN_DPI = 235.3703f;
    // (width / 800, height / 480) as a vector for the buttons and as two floats for the scaled
    // textures.
    static inline glm::vec2 screenScale{0, 0};
    static inline float screenScaleX = 0;
    static inline float screenScaleY = 0;
    static inline bool initPara = false;

    // Sets up the metrics; only the first call in a process measures the screen.
    static void Init();
    static float GetDPI();

    // Despite its name, converts a screen point (pixels, z the depth from the camera) to the
    // world point that the camera sees there.
    template <class Camera>
    static glm::vec3 SetWorldToScreenPoint(const Camera& camera, const glm::vec3& screenPoint) {
        return camera.screenToWorldPoint(screenPoint);
    }
};
