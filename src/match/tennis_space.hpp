#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The court in metres in the world frame: y up, the player defends the high-z end, the opponent
// the low-z end, left is +x as the player sees it. The same table serves every court type; only
// the two stand areas and the after-bounce stroke height change during a match. Ground corners
// are (x, z) pairs.
class TennisSpace {
    // The singles and doubles side lines, the centre line and the five depths that everything
    // below is built from.
    static constexpr float kLeftDoublesX = 6.011088f;
    static constexpr float kLeftSinglesX = 4.730587f;
    static constexpr float kCentreX = 0.5705421f;
    static constexpr float kRightSinglesX = -3.58779f;
    static constexpr float kRightDoublesX = -4.870252f;
    static constexpr float kOpponentBaselineZ = 1.958544f;
    static constexpr float kOpponentServiceLineZ = 7.443431f;
    static constexpr float kNetZ = 13.77915f;
    static constexpr float kPlayerServiceLineZ = 20.14277f;
    static constexpr float kPlayerBaselineZ = 25.62821f;

public:
    // Landmarks on the ground, named by column and row; the service-line ones (SecondTop and
    // SecondBottom) sit on the singles side lines.
    static constexpr glm::vec3 leftTop{kLeftDoublesX, 0, kOpponentBaselineZ};
    static constexpr glm::vec3 secondLeftTop{kLeftSinglesX, 0, kOpponentBaselineZ};
    static constexpr glm::vec3 middleTop{kCentreX, 0, kOpponentBaselineZ};
    static constexpr glm::vec3 secondRightTop{kRightSinglesX, 0, kOpponentBaselineZ};
    static constexpr glm::vec3 rightTop{kRightDoublesX, 0, kOpponentBaselineZ};
    static constexpr glm::vec3 leftSecondTop{kLeftSinglesX, 0, kOpponentServiceLineZ};
    static constexpr glm::vec3 middleSecondTop{kCentreX, 0, kOpponentServiceLineZ};
    static constexpr glm::vec3 rightSecondTop{kRightSinglesX, 0, kOpponentServiceLineZ};
    static constexpr glm::vec3 leftMiddle{kLeftDoublesX, 0, kNetZ};
    static constexpr glm::vec3 middleMiddle{kCentreX, 0, kNetZ};
    static constexpr glm::vec3 rightMiddle{kRightDoublesX, 0, kNetZ};
    static constexpr glm::vec3 leftSecondBottom{kLeftSinglesX, 0, kPlayerServiceLineZ};
    static constexpr glm::vec3 middleSecondBottom{kCentreX, 0, kPlayerServiceLineZ};
    static constexpr glm::vec3 rightSecondBottom{kRightSinglesX, 0, kPlayerServiceLineZ};
    static constexpr glm::vec3 leftBottom{kLeftDoublesX, 0, kPlayerBaselineZ};
    static constexpr glm::vec3 secondLeftBottom{kLeftSinglesX, 0, kPlayerBaselineZ};
    static constexpr glm::vec3 middleBottom{kCentreX, 0, kPlayerBaselineZ};
    static constexpr glm::vec3 secondRightBottom{kRightSinglesX, 0, kPlayerBaselineZ};
    static constexpr glm::vec3 rightBottom{kRightDoublesX, 0, kPlayerBaselineZ};

    // The net and the play area.
    static constexpr float netHigh = 1.07f;
    static constexpr float netHighest = 1.208778f;     // at the posts
    static constexpr float netHighLowest = 1.016194f;  // at the centre
    // Lateral distance from the centre over which the net rises to its post height.
    static constexpr float lengthBetweenHighAndLow = 4.937127f;
    static constexpr float ZlargePosition = 27.91298f;
    static constexpr float ZlowPosition = 0;
    static constexpr float firstArea = 2.755648f;
    static constexpr float secondArea = 1.519857f;
    static constexpr float thirdArea = -0.3200862f;
    static constexpr float forthArea = -2.058378f;
    static constexpr float inCourtXMin = -2.909302f;
    // As far inside the left singles line as the minimum is inside the right one.
    static constexpr float inCourtXMax = leftSecondTop.x - (inCourtXMin - rightSecondTop.x);

    // The opponent's landing boxes on the player's half: each pair holds the first and the second
    // value of the box's x and z ranges.
    static constexpr glm::vec2 leftTop11{-3.320549f, 17.31239f};
    static constexpr glm::vec2 rightButtom11{0.0293839f, 19.35686f};
    static constexpr glm::vec2 leftTop12{1.27687f, 17.31239f};
    static constexpr glm::vec2 rightButtom12{4.466203f, 19.35686f};
    static constexpr glm::vec2 leftTop2{3.37244f, 19.50294f};
    static constexpr glm::vec2 rightButtom2{4.405673f, 24.97443f};
    static constexpr glm::vec2 leftTop3{-2.162635f, 19.50294f};
    static constexpr glm::vec2 rightButtom3{3.37244f, 24.97443f};
    static constexpr glm::vec2 leftTop4{-3.277585f, 19.50294f};
    static constexpr glm::vec2 rightButtom4{-2.162635f, 24.97443f};
    static constexpr glm::vec2 outLeftTop2{4.873643f, 21.781f};
    static constexpr glm::vec2 outRightButtom2{5.050208f, 25.7f};
    static constexpr glm::vec2 outLeftTop3{4.602546f, 25.9024f};
    static constexpr glm::vec2 outRightButtom3{-1.973975f, 26.15f};
    static constexpr glm::vec2 outLeftTop4{-3.95f, 21.781f};
    static constexpr glm::vec2 outRightButtom4{-3.8581f, 25.7f};
    static constexpr glm::vec2 forHitPlayerServeTop2{2.27388f, 22.8013f};
    static constexpr glm::vec2 forHitPlayerServeBottom2{3.542859f, 24.3486f};
    static constexpr glm::vec2 forHitPlayerServeTop3{-1.105251f, 22.8049f};
    static constexpr glm::vec2 forHitPlayerServeBottom3{2.27388f, 24.3486f};
    static constexpr glm::vec2 forHitPlayerServeTop4{-2.51f, 22.8013f};
    static constexpr glm::vec2 forHitPlayerServeBottom4{-1.105251f, 24.3486f};
    static constexpr glm::vec2 forPlayerVelloyTop{-2.513559f, 21.64079f};
    static constexpr glm::vec2 forPlayerVelloyButtom{3.5011f, 23.51458f};

    // Where a receiver stands for the coming ball, from the net back to the baseline.
    enum class PlayerStandPosition {
        PLAYER_STAND_CLOSE_NET_USE_BLOCK = 0,
        PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND = 1,
        PLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND = 2,
        PLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY = 3,
        PLAYER_STAND_BOTTOM_USE_AFTER_LAND = 4,
    };
    enum class AIPlayerStandPosition {
        AIPLAYER_STAND_CLOSE_NET_USE_BLOCK = 0,
        AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND = 1,
        AIPLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND = 2,
        AIPLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY = 3,
        AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND = 4,
    };
    static inline PlayerStandPosition playerCurrentStandPosition =
        PlayerStandPosition::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    static inline AIPlayerStandPosition AIplayerCurrentStandPosition =
        AIPlayerStandPosition::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;

    // Lateral run positions; beyond toRunNotMove sideways a mover turns and runs.
    static constexpr float leftRunToPosition = 1.053103f;
    static constexpr float leftSecondPosition = 2.481817f;
    static constexpr float leftFirstPosition = 1.796309f;
    static constexpr float toRunNotMove = 1;
    static constexpr float rightRunToPosition = 0.13769493f;
    static constexpr float rightSecondPosition = -1.205759f;
    static constexpr float rightFirstPosition = -0.6450014f;

    // Depths by player.
    static constexpr float closetHitZPosition_player = 15;
    static constexpr float playerRunToBottomZ = 27.79925f;
    static constexpr float playerAfterLandZ = 25.60434f;
    static constexpr float playerAfterLandOrVolleyZ1 = 23.77301f;
    static constexpr float playerAfterLandOrVolleyZ2 = 21.81519f;
    static constexpr float playerVolleyZ = 18.32292f;
    static constexpr float playerBlockZ = 15;
    // The opponent's are the player's reflected about the net line.
    static constexpr float closetHitZPosition_AIplayer = 2 * kNetZ - closetHitZPosition_player;
    static constexpr float AIRunToBottomZ = 2 * kNetZ - playerRunToBottomZ;
    static constexpr float AIplayerAfterLandZ = 2 * kNetZ - playerAfterLandZ;
    static constexpr float AIplayerAfterLandOrVolleyZ1 = 2 * kNetZ - playerAfterLandOrVolleyZ1;
    static constexpr float AIplayerAfterLandOrVolleyZ2 = 2 * kNetZ - playerAfterLandOrVolleyZ2;
    static constexpr float AIplayerVolleyZ = 2 * kNetZ - playerVolleyZ;
    static constexpr float AIplayerBlockZ = 2 * kNetZ - playerBlockZ;

    // Stand and reset points.
    static constexpr glm::vec3 AIPlayerBottomPosition{0, 0, 0.7373009f};
    static constexpr glm::vec3 AIPlayerSecondBottomPosition{0, 0, 4.875032f};
    static constexpr glm::vec3 AIPlayerVolleyPosition{0, 0, 9.686563f};
    static constexpr glm::vec3 AIPlayerCloseNetPosition{0.1196858f, 0, 12.3132f};
    static constexpr glm::vec3 PlayerCloseNetPosition{0.7676985f, 0, 15};
    static constexpr glm::vec3 PlayerVolleyPosition{1.139363f, 0, 18.3852f};
    static constexpr glm::vec3 PlayerSecondBottomPosition{1.139363f, 0, 22.93217f};
    static constexpr glm::vec3 PlayerBottomPosition{0.5904245f, 0, 26.28241f};

    // Serve spots: number N is taken for serve place N - 1.
    static constexpr glm::vec3 PlayerServePosition1{-1.498449f, 0, 26.62288f};
    static constexpr glm::vec3 PlayerServePosition2{2.66013f, 0, 26.62288f};
    static constexpr glm::vec3 PlayerServePosition3{1.57f, 0, 26.62288f};
    static constexpr glm::vec3 PlayerServePosition4{-0.42f, 0, 26.62288f};
    static constexpr glm::vec3 AIPlayerServePosition1{1.57f, 0, 0.921953f};
    static constexpr glm::vec3 AIPlayerServePosition2{-0.42f, 0, 0.921953f};
    static constexpr glm::vec3 AIPlayerServePosition3{-1.683702f, 0, 0.921953f};
    static constexpr glm::vec3 AIPlayerServePosition4{2.662339f, 0, 0.921953f};

    // Ball heights above the ground that bound each kind of stroke.
    struct hitTennisHigh {
        float serveLowestHigh = 2.2f;
        float serveHitNetLowestHigh = 1.6f;
        float highPressureLowest = 2.65f;
        float highPressurePassNetHigh = 3.1f;
        float highPressureBestHitHigh = 2.9f;
        float highPressureLowLowestHigh = 1.98f;
        float highPressureLowBestHitHigh = 2.55f;
        float highPressureLowLargestHigh = 2.7f;
        float afterLandBestHitHigh = 1.1f;  // set per court when the match is built
        float afterLandForServe = 1.3f;
        float volleyBestHitHigh = 0.8219905f;
        float volleyLowestHigh = 0.4f;
        float volleyLargestHigh = 1.7f;
        float lowestBlockHigh = 0.7f;
        float bestBlockHigh = 1.41f;
        float highestBlockHigh = 2;
    };
    static hitTennisHigh game_hit_fail_high;

    // The lowest height at which each shot type crosses the net.
    struct bestHitHigh {
        float backspinHigh = 1.245165f;
        float zhengpaiHigh = 1.115762f;
        float topspinHigh = 1.445165f;
    };
    static const bestHitHigh bestHitTimePassNetHigh;

    // Court regions.
    enum class severPosition {
        SERVER_1 = 0,
        SERVER_2 = 1,
        SERVER_3 = 2,
        SERVER_4 = 3,
        PLACE_1 = 4,
        PLACE_2 = 5,
        PLACE_3 = 6,
        PLACE_4 = 7,
        PLACE_5 = 8,
        PLACE_6 = 9,
        PLACE_7 = 10,
        PLACE_8 = 11,
        PLACE_9 = 12,
        PLACE_10 = 13,
        PLACE_11 = 14,
        PLACE_12 = 15,
        PLACE_13 = 16,
        PLACE_14 = 17,
        PLACE_123 = 18,
        PLACE_456 = 19,
        PLACE_NULL = 20,
    };

    // Whether a serve's first bounce misses the box diagonally opposite the server, for the
    // serve place that the rules hold now.
    static bool ifPlayerOrAIPlayerServeOut(const glm::vec3& landing);
    // The same for a given serve place by the rules' number (0 and 1 the opponent serving from
    // its right and left, 2 and 3 the player from his left and right). Any other place is never
    // out.
    static bool ifPlayerOrAIPlayerServeOut(const glm::vec3& landing, int servePlace);
    // Whether a rally ball's bounce is out of the singles court or on the hitter's own half, by
    // the current rally state; states without a ball in play are never out.
    static bool ifPlayerOrAIPlayerHitOut(const glm::vec3& landing);
    // Whether a predicted landing point is so far out that a receiver lets the ball go.
    static bool ifTennisLandTooOut(const glm::vec3& landing);

    static severPosition getTennisPostion(const glm::vec3& position);
    // A random ground point of the region for n = 0; the origin for any other n and for the
    // regions outside the court lines.
    static glm::vec3 getPositionAtDestination(severPosition region, int n);
};

inline TennisSpace::hitTennisHigh TennisSpace::game_hit_fail_high{};
inline const TennisSpace::bestHitHigh TennisSpace::bestHitTimePassNetHigh{};
