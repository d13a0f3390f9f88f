/*
 * Answers where a point lies on the court and whether a bounce there is out, and draws random
 * points inside a region. Everything is measured against the court's named corner points, with x
 * growing to the left and z growing from the opponent's end to the player's. The serve and rally
 * judgements also depend on shared match state, the serve place and the ball's current state, so
 * they must be asked before that state moves on. The region lookup and the sampling ranges share
 * one set of region names.
 */
#include "match/tennis_space.hpp"

#include <optional>

#include "match/enum_int.hpp"
#include "match/game_rule.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/random.hpp"

namespace {

// A bounce may touch a line and still be in; the player's baseline allows a little more when the
// opponent's ball comes long.
constexpr float kLineTolerance = 0.11f;
constexpr float kPlayerBaselineTolerance = 0.12f;

// The rules' serve places.
constexpr int kServePlace1Right = 0;
constexpr int kServePlace2Left = 1;
constexpr int kServePlace3Left = 2;
constexpr int kServePlace4Right = 3;

// Beyond these the ball is far out of the court.
constexpr float kFarOutRightX = -3.834107f;
constexpr float kFarOutLeftX = 5.005732f;
constexpr float kFarOutOpponentZ = 1.567029f;
constexpr float kFarOutPlayerZ = 26.21037f;

// The depth behind each baseline to which a random point in the server regions reaches.
constexpr float kBehindOpponentZ = -2;
constexpr float kBehindPlayerZ = 29.6f;

// A region's sampling ranges: x between x1 and x2, z between z1 and z2.
struct Box {
    float x1, x2, z1, z2;
};

// Gives the ranges for the regions that can be sampled. The areas beside the court and the
// leftovers behind the baselines (PLACE_11 to PLACE_14) have none and yield an empty result.
std::optional<Box> samplingBox(TennisSpace::severPosition region) {
    using enum TennisSpace::severPosition;
    using T = TennisSpace;
    switch (region) {
        case SERVER_1:
            return Box{T::middleTop.x, T::leftTop.x, kBehindOpponentZ, T::middleTop.z};
        case SERVER_2:
            return Box{T::rightTop.x, T::middleTop.x, kBehindOpponentZ, T::rightTop.z};
        case SERVER_3:
            return Box{T::middleBottom.x, T::leftBottom.x, T::leftBottom.z, kBehindPlayerZ};
        case SERVER_4:
            return Box{T::rightBottom.x, T::middleBottom.x, T::leftBottom.z, kBehindPlayerZ};
        case PLACE_1:
            return Box{T::rightSecondTop.x, T::secondLeftTop.x, T::secondLeftTop.z,
                       T::rightSecondTop.z};
        case PLACE_2:
            return Box{T::middleMiddle.x, T::leftSecondTop.x, T::leftSecondTop.z,
                       T::middleMiddle.z};
        case PLACE_3:
            return Box{T::rightSecondTop.x, T::middleSecondTop.x, T::middleSecondTop.z,
                       T::middleMiddle.z};
        case PLACE_4:
            return Box{T::middleSecondBottom.x, T::leftSecondBottom.x, T::middleMiddle.z,
                       T::middleSecondBottom.z};
        case PLACE_5:
            return Box{T::rightSecondBottom.x, T::middleSecondBottom.x, T::middleMiddle.z,
                       T::rightSecondBottom.z};
        case PLACE_6:
            return Box{T::secondRightBottom.x, T::leftSecondBottom.x, T::leftSecondBottom.z,
                       T::secondRightBottom.z};
        case PLACE_7:
            return Box{T::leftSecondTop.x, T::leftTop.x, T::leftTop.z, T::leftMiddle.z};
        case PLACE_8:
            return Box{T::rightMiddle.x, T::secondRightTop.x, T::secondRightTop.z,
                       T::rightMiddle.z};
        case PLACE_9:
            return Box{T::leftMiddle.x, T::secondLeftBottom.x, T::leftMiddle.z,
                       T::secondLeftBottom.z};
        case PLACE_10:
            return Box{T::secondRightBottom.x, T::rightBottom.x, T::rightMiddle.z,
                       T::rightBottom.z};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Judges by the serve place the rules hold at the moment of the call.
bool TennisSpace::ifPlayerOrAIPlayerServeOut(const glm::vec3& landing) {
    return ifPlayerOrAIPlayerServeOut(landing, toInt(GameRule::serve_place));
}

// Places 0 and 1 demand a bounce in a service box on the player's half, places 2 and 3 one on the
// opponent's. The outer lines and the centre line get the 0.11 tolerance, so a bounce 0.1 past a
// line is in and one 0.12 past it is out. The net line gets none, since a bounce beyond it is on
// the wrong half. Around the centre line the left and right boxes therefore overlap by 0.22.
bool TennisSpace::ifPlayerOrAIPlayerServeOut(const glm::vec3& landing, int servePlace) {
    const float x = landing.x;
    const float z = landing.z;
    switch (servePlace) {
        case kServePlace1Right:
            return x > middleMiddle.x + kLineTolerance ||
                   x < rightSecondBottom.x - kLineTolerance ||
                   z > middleSecondBottom.z + kLineTolerance || z < middleMiddle.z;
        case kServePlace2Left:
            return x > leftSecondBottom.x + kLineTolerance || x < middleMiddle.x - kLineTolerance ||
                   z > middleSecondBottom.z + kLineTolerance || z < middleMiddle.z;
        case kServePlace3Left:
            return x > middleMiddle.x + kLineTolerance || x < rightSecondTop.x - kLineTolerance ||
                   z > middleMiddle.z || z < middleSecondTop.z - kLineTolerance;
        case kServePlace4Right:
            return x > leftSecondTop.x + kLineTolerance || x < middleMiddle.x - kLineTolerance ||
                   z > middleMiddle.z || z < middleSecondTop.z - kLineTolerance;
        // An unknown serve place never calls a serve out.
        default:
            return false;
    }
}

// The ball's state tells which half it had to reach, so the same landing point can be in for one
// state and out for another. In a state not listed here nothing is out.
bool TennisSpace::ifPlayerOrAIPlayerHitOut(const glm::vec3& landing) {
    using enum TennisState::state;
    const float x = landing.x;
    const float z = landing.z;
    switch (TennisState::currentState) {
        case TENNIS_STATE_IS_RUNNING_TO_AI:
            return x > secondLeftTop.x + kLineTolerance || x < secondRightTop.x - kLineTolerance ||
                   z > middleMiddle.z || z < secondLeftTop.z - kLineTolerance;
        case TENNIS_STATE_IS_RUNNING_TO_ME:
        case TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            // Long by 0.115 is still in at this end but out at the opponent's, where the baseline
            // tolerance is 0.11.
            return x > secondLeftBottom.x + kLineTolerance ||
                   x < secondRightBottom.x - kLineTolerance ||
                   z > secondLeftBottom.z + kPlayerBaselineTolerance || z < middleMiddle.z;
        default:
            return false;
    }
}

// Uses fixed limits and no match state, so it holds for either direction of flight. A point
// exactly on a limit is not yet too far: x = 5.1 is, x = 5.005732 is not.
bool TennisSpace::ifTennisLandTooOut(const glm::vec3& landing) {
    return landing.x < kFarOutRightX || landing.x > kFarOutLeftX || landing.z < kFarOutOpponentZ ||
           landing.z > kFarOutPlayerZ;
}

// The order of the tests matters, as each one relies on those before it. Sideways misses go first,
// so a ball wide of the court is PLACE_11 or PLACE_12 at whatever depth. Then come the areas
// behind the baselines, the side strips, the bands between baseline and service line, and last the
// four service boxes.
TennisSpace::severPosition TennisSpace::getTennisPostion(const glm::vec3& position) {
    using enum severPosition;
    const float x = position.x;
    const float z = position.z;
    if (x > leftTop.x) return PLACE_11;
    if (x < rightTop.x) return PLACE_12;

    // Both tests are strict, so a point exactly on the centre line or on an outer sideline is
    // neither; behind a baseline it becomes PLACE_13 or PLACE_14.
    const bool leftOfCentre = middleTop.x < x && x < leftTop.x;
    const bool rightOfCentre = rightTop.x < x && x < middleTop.x;
    if (z < leftTop.z) return leftOfCentre ? SERVER_1 : rightOfCentre ? SERVER_2 : PLACE_13;
    if (z > leftBottom.z) return leftOfCentre ? SERVER_3 : rightOfCentre ? SERVER_4 : PLACE_14;

    const bool playersHalf = z > leftMiddle.z;
    if (x > leftSecondTop.x) return playersHalf ? PLACE_9 : PLACE_7;
    if (x < rightSecondTop.x) return playersHalf ? PLACE_10 : PLACE_8;

    if (z < rightSecondTop.z) return PLACE_1;
    if (z > middleSecondBottom.z) return PLACE_6;

    // Ties fall to one side here: a point level with the net counts as the player's half, and one
    // on the centre line as the right box.
    if (z < middleMiddle.z) return x > middleMiddle.x ? PLACE_2 : PLACE_3;
    return x > middleMiddle.x ? PLACE_4 : PLACE_5;
}

// Returns a point on the ground, y = 0, drawn separately in x and z. A non-zero n or a region
// without a sampling box gives the zero vector, which looks like an ordinary position, so the
// caller has to pass a region that can be sampled.
glm::vec3 TennisSpace::getPositionAtDestination(severPosition region, int n) {
    const std::optional<Box> box = samplingBox(region);
    if (n != 0 || !box) return glm::vec3(0);
    const float x = engine::Random::range(box->x1, box->x2);
    const float z = engine::Random::range(box->z1, box->z2);
    return {x, 0, z};
}
