#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/tennis_space.hpp"
#include "platform/physics/rigidbody.hpp"

namespace {

using Pattern = TennisScript::TennisFlyPattern;

constexpr float kNetZ = TennisSpace::middleMiddle.z;
constexpr float kPlayerServiceLineZ = TennisSpace::middleSecondBottom.z;
constexpr float kPlayerBaselineZ = TennisSpace::middleBottom.z;
constexpr float kOpponentServiceLineZ = TennisSpace::middleSecondTop.z;
constexpr float kOpponentBaselineZ = TennisSpace::middleTop.z;
constexpr float kNetHigh = TennisSpace::netHigh;

// Where the net band ends on the player's half; a volley still counts as at the net a metre
// further back.
constexpr float kNearNetLimit = 15.05229f;
constexpr float kVolleyNearNetLimit = 16.05229f;
constexpr float kForeCourtLimit = 17.82401f;
// A flat drive from just behind the service line still gets a little more lift than one from
// the back of the court.
constexpr float kFlatNearBackLimit = 21.89837f;

// The same depth on the other half, reflected about the net line.
constexpr float mirrored(float z) {
    return kNetZ - (z - kNetZ);
}

bool within(float z, float low, float high) {
    return z >= low && z <= high;
}

enum class Band { Net, ForeCourt, Service, Back, BeyondBaseline, None };

// Tested from the net outwards, so a depth on a shared bound belongs to the band nearer the net.
// A depth that is not a number is in none.
Band depthBand(float z, float nearNetLimit) {
    if (!std::isfinite(z)) return Band::None;
    if (within(z, mirrored(nearNetLimit), nearNetLimit)) return Band::Net;
    if (within(z, nearNetLimit, kForeCourtLimit) ||
        within(z, mirrored(kForeCourtLimit), mirrored(nearNetLimit))) {
        return Band::ForeCourt;
    }
    if (within(z, kForeCourtLimit, kPlayerServiceLineZ) ||
        within(z, kOpponentServiceLineZ, mirrored(kForeCourtLimit))) {
        return Band::Service;
    }
    if (within(z, kPlayerServiceLineZ, kPlayerBaselineZ) ||
        within(z, kOpponentBaselineZ, kOpponentServiceLineZ)) {
        return Band::Back;
    }
    if (z >= kPlayerBaselineZ || z <= kOpponentBaselineZ) return Band::BeyondBaseline;
    return Band::None;
}

struct BandAdds {
    float net, foreCourt, service, back, beyondBaseline;
};

float bandAdd(Band band, const BandAdds& adds) {
    switch (band) {
        case Band::Net:
            return adds.net;
        case Band::ForeCourt:
            return adds.foreCourt;
        case Band::Service:
            return adds.service;
        case Band::Back:
            return adds.back;
        case Band::BeyondBaseline:
            return adds.beyondBaseline;
        case Band::None:
            break;
    }
    return 0;
}

// The ball's depth as the table runs; without a ball the depth stage is left out.
std::optional<float> ballBodyDepth() {
    const engine::Rigidbody* ball = GameControl::Tennis.get();
    if (!ball) return std::nullopt;
    return ball->position().z;
}

float ballDepthAdd(float nearNetLimit, const BandAdds& adds) {
    const std::optional<float> z = ballBodyDepth();
    return z ? bandAdd(depthBand(*z, nearNetLimit), adds) : 0;
}

// The zero vector stands for "no aim point".
bool hasAim(const glm::vec3& aim) {
    return !(glm::length(aim) < 0.1f);
}

float aimDepthAdd(const glm::vec3& aim, float nearNetLimit, const BandAdds& adds) {
    return hasAim(aim) ? bandAdd(depthBand(aim.z, nearNetLimit), adds) : 0;
}

float ramp(float y, float y0, float y1, float from, float to) {
    return from + (to - from) * (y - y0) / (y1 - y0);
}

// A ball out of the stroke's reach: no hit, and no racket velocity left from an earlier stroke.
float unplayable() {
    TennisHitForce::playerRacketHitVelocity = glm::vec3(0);
    return 0;
}

// Whatever the inputs, an angle that is not a number never reaches a solver.
float checked(float angle) {
    return std::isfinite(angle) ? angle : 0;
}

// By the court's halves rather than the bands: deepest near the net, none at the player's
// service line, and more again behind either service line.
float blockDepthAdd(float z) {
    if (!std::isfinite(z)) return 0;
    const float netToServiceLine = kPlayerServiceLineZ - kNetZ;
    if (within(z, kNetZ, kPlayerServiceLineZ)) {
        return -4 * (kPlayerServiceLineZ - z) / netToServiceLine;
    }
    if (z >= kPlayerServiceLineZ) {
        return -(z - kPlayerServiceLineZ) / (kPlayerBaselineZ - kPlayerServiceLineZ);
    }
    if (within(z, kOpponentServiceLineZ, kNetZ)) {
        return -4 * (z - kOpponentServiceLineZ) / netToServiceLine;
    }
    return -(kOpponentServiceLineZ - z) / (kOpponentServiceLineZ - kOpponentBaselineZ);
}

float volleyDepthAdd(float z) {
    const float netBandDepth = kVolleyNearNetLimit - kNetZ;
    const float fromNet = std::abs(z - kNetZ);
    switch (depthBand(z, kVolleyNearNetLimit)) {
        case Band::Net:
            return -5.5f + 4 * fromNet / netBandDepth;
        case Band::ForeCourt:
            return -3 + 2 * (fromNet - netBandDepth) / (kForeCourtLimit - kVolleyNearNetLimit);
        case Band::Service: {
            const float toServiceLine = std::abs(fromNet - (kPlayerServiceLineZ - kNetZ));
            return -1 - (1 - toServiceLine / (kPlayerServiceLineZ - kForeCourtLimit));
        }
        case Band::Back:
            return -0.3f;
        case Band::BeyondBaseline:
            return -0.1f;
        case Band::None:
            break;
    }
    return 0;
}

float flatHeightAngle(float y, float smashHeight) {
    if (y <= 0.5f) return ramp(y, 0.26f, 0.5f, 73, 76);
    if (y <= 0.7f) return ramp(y, 0.5f, 0.7f, 78, 81);
    if (y <= 1.05f) return ramp(y, 0.7f, 1.05f, 83, 87);
    if (y <= 1.15f) return ramp(y, 1.05f, 1.15f, 85, 89);
    if (y <= 1.35f) return ramp(y, 1.15f, 1.35f, 86, 89.5f);
    if (y <= 1.5f) return ramp(y, 1.35f, 1.5f, 88, 90);
    return ramp(y, 1.5f, smashHeight, 91, 96);
}

bool flatNearBack(float z) {
    return within(z, kPlayerServiceLineZ, kFlatNearBackLimit) ||
           within(z, mirrored(kFlatNearBackLimit), kOpponentServiceLineZ);
}

// Lower balls need the face opened more, so the lift grows with the height; a long flick lifts
// a drive from the service band and just behind it further.
float flatDepthAdd(float z, float lift, bool longFlick) {
    switch (depthBand(z, kNearNetLimit)) {
        case Band::Net:
            return 3 + 4 * lift;
        case Band::ForeCourt:
            return 2 + 4 * lift;
        case Band::Service:
            return 1.5f + (longFlick ? 3 * lift : 0);
        case Band::Back:
            if (flatNearBack(z)) return 0.6f + (longFlick ? 0.5f * lift : 0);
            return 0.5f;
        case Band::BeyondBaseline:
            return -0.5f;
        case Band::None:
            break;
    }
    return 0;
}

// Up to the midpoint of service line and baseline on either half.
bool aimInNearBack(float z) {
    const float playerMidBack = (kPlayerServiceLineZ + kPlayerBaselineZ) / 2;
    const float opponentMidBack = (kOpponentServiceLineZ + kOpponentBaselineZ) / 2;
    return within(z, kPlayerServiceLineZ, playerMidBack) ||
           within(z, opponentMidBack, kOpponentServiceLineZ);
}

float flatAimAdd(const glm::vec3& aim) {
    if (!hasAim(aim)) return 0;
    switch (depthBand(aim.z, kNearNetLimit)) {
        case Band::Net:
            return -4;
        case Band::ForeCourt:
            return -3;
        case Band::Service:
            return -2;
        case Band::Back:
            return aimInNearBack(aim.z) ? -0.8f : 0;
        case Band::BeyondBaseline:
        case Band::None:
            break;
    }
    return 0;
}

// A faster flick closes the player's face by up to a degree.
float flickSpeedAdd(float speed) {
    if (speed >= 5 && speed <= 15) return (speed - 5) / 10;
    if (speed > 15) return 1;
    return 0;
}

}  // namespace

float TennisHitForce::HighPressureSetRacketAgle(const glm::vec3& tennisPosition,
                                                const glm::vec3& playerPosition,
                                                TennisScript::TennisFlyPattern hitMethod) {
    const float y = tennisPosition.y;
    const float fromNet = kNetZ - playerPosition.z;
    if (!std::isfinite(y) || !std::isfinite(fromNet)) return 0;

    // The nearer the net, the steeper the smash; a slice smash one degree less steep.
    const float slice = hitMethod == Pattern::HIT_BACKSPIN ? 1.0f : 0.0f;
    float angle = 0;
    if (fromNet == 0) {
        angle = 0;
    } else if (std::abs(fromNet) < 7) {
        angle = 93 - slice + 5 * (7 - std::abs(fromNet)) / 7;
    } else {
        angle = 90 - slice;
    }

    if (y > 3.2f) {
        angle += 3;
    } else if (y >= 2.1f) {
        angle += 3 * (y - 2.1f) / (3.2f - 2.1f);
    }
    if (y >= TennisSpace::game_hit_fail_high.highPressureLowLargestHigh) angle += 2;

    angle += ballDepthAdd(kNearNetLimit, {-0.8f, -2, -3, -4, -5});
    return checked(angle);
}

float TennisHitForce::BlockSetAngle(const glm::vec3& tennisPosition) {
    const float y = tennisPosition.y;
    if (!std::isfinite(y) || y <= 0.1098967f) return unplayable();

    float angle = 99;
    if (y < kNetHigh + 0.5f) {
        angle = ramp(y, 0.1098967f, kNetHigh + 0.5f, 75, 102);
    } else if (y <= kNetHigh + 0.65f) {
        angle = ramp(y, kNetHigh + 0.5f, kNetHigh + 0.65f, 96, 99);
    } else if (y <= 2.66f) {
        angle = ramp(y, kNetHigh + 0.65f, 2.66f, 96, 100);
    }

    if (const std::optional<float> z = ballBodyDepth()) angle += blockDepthAdd(*z);
    return checked(angle);
}

float TennisHitForce::VolleySetAngle(const glm::vec3& tennisPosition,
                                     const glm::vec3& destination) {
    const float y = tennisPosition.y;
    if (!std::isfinite(y) || y <= 0.15f) return unplayable();

    float angle = 95;
    if (y < kNetHigh + 0.1f) {
        angle = ramp(y, 0.15f, kNetHigh + 0.1f, 77.5f, 85.5f);
    } else if (y <= kNetHigh + 0.25f) {
        angle = 90;
    } else if (y <= 1.592027f) {
        angle = ramp(y, kNetHigh + 0.25f, 1.592027f, 88, 94);
    }

    if (const std::optional<float> z = ballBodyDepth()) angle += volleyDepthAdd(*z);
    angle += aimDepthAdd(destination, kVolleyNearNetLimit, {-2.5f, -2, -1.5f, -1, -0.5f});
    return checked(angle);
}

float TennisHitForce::TopspinSetAngle(const glm::vec3& tennisPosition,
                                      const glm::vec3& destination) {
    const float y = tennisPosition.y;
    if (!std::isfinite(y) || y <= 0.2598967f) return unplayable();

    float angle = 93;
    if (y < kNetHigh + 0.15f) {
        angle = ramp(y, 0.2598967f, kNetHigh + 0.15f, 82, 86);
    } else if (y <= kNetHigh + 0.5f) {
        angle = ramp(y, kNetHigh + 0.15f, kNetHigh + 0.5f, 85, 89);
    } else if (y <= 2.658427f) {
        angle = ramp(y, kNetHigh + 0.5f, 2.658427f, 87, 92);
    }

    angle += ballDepthAdd(kNearNetLimit, {-3.5f, -2, -1.5f, -1, -0.5f});
    angle += aimDepthAdd(destination, kNearNetLimit, {-3, -2, -1.5f, -0.5f, 0});
    return checked(angle);
}

float TennisHitForce::ZhengPaiSetAngle(const glm::vec3& tennisPosition,
                                       const glm::vec3& destination,
                                       const glm::vec3& playerPosition,
                                       const glm::vec3& fingerDirection, bool isPlayer) {
    const float smashHeight = TennisSpace::game_hit_fail_high.highPressureLowLowestHigh;
    const float y = tennisPosition.y;
    if (!(y >= 0.26f && y <= TennisSpace::game_hit_fail_high.highPressurePassNetHigh)) {
        return unplayable();
    }
    if (y > smashHeight) {
        return HighPressureSetRacketAgle(tennisPosition, playerPosition, Pattern::HIT_ZHENGPAI);
    }

    float angle = flatHeightAngle(y, smashHeight);
    const float lift = (y - 0.26f) / (smashHeight - 0.26f);
    const bool longFlick = glm::length(fingerDirection) > 10;
    angle += flatDepthAdd(tennisPosition.z, lift, longFlick);
    angle += flatAimAdd(destination);
    if (isPlayer) angle += flickSpeedAdd(GameLogic::finger_para.speed);
    return checked(angle);
}

float TennisHitForce::BackspinSetAngle(const glm::vec3& tennisPosition,
                                       const glm::vec3& destination) {
    const float y = tennisPosition.y;
    if (!std::isfinite(y) || y <= 0.2598967f) return unplayable();

    // The low ramp is scaled as though it ran 5 cm higher, so it stops just above 90 and then
    // drops to the high ramp.
    float angle = 90;
    if (y <= kNetHigh + 0.5f) {
        angle = 81 + 9.5f * (y - 0.2598967f) / (kNetHigh + 0.55f - 0.2598967f);
    } else if (y <= 2.658427f) {
        angle = ramp(y, kNetHigh + 0.5f, 2.658427f, 85, 88);
    }

    angle += ballDepthAdd(kNearNetLimit, {-1, -0.9f, -0.8f, -0.5f, -0.2f});
    angle += aimDepthAdd(destination, kNearNetLimit, {-0.2f, -0.2f, -0.5f, -0.5f, -0.5f});
    return checked(angle);
}
