#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

class UI_Tranning_Creator;

namespace engine {
struct Collision;
}

// The ground-contact judge, on the court's ground plane: the umpire of the rally. Every bounce
// is judged here (second bounce, serve out of its box, ball on the hitter's own half, ball out,
// ace); a deciding bounce names the loser and ends the point, a fault stops the rally and hands
// the serve back to the rules a second later. A good bounce is braked by the flight type.
class GroundCollisionPlane001 : public engine::Component {
public:
    // Contacts are judged only while set: from a toss until the point's reset.
    static inline bool collisionEnbale = true;
    // Where the ball touched the ground at the last judged contact.
    static inline glm::vec3 collisionPoint{0};
    // The ball's velocity at the last good bounce, as it came down.
    static inline glm::vec3 collisionTennisVelocity{0};
    // The next serve repeats a fault or a fallen toss: its preparation skips the umpire call.
    static inline bool isServeFail = false;
    // The half of the last good bounce; each is cleared when the ball is struck towards it.
    static inline bool CollisionAIPlayerSide = false;
    static inline bool CollisionPlayerSide = false;
    // Orientations (Euler degrees) of the bounce mark on the opponent's and the player's half.
    static inline glm::vec3 tempShadowAIRotation{-55.56995f, 2.97966f, 2.884201f};
    static inline glm::vec3 tempShadowPlayRotation{273.936f, 25.35095f, 340.0439f};
    // Shares of the z and x speed that a good bounce takes away, by flight type; the court
    // set-up writes the values of its court type.
    static inline float topspinSubRadio = 0.35f;
    static inline float topspinSubRadioX = 0.2f;
    static inline float zhengpaiSubRadio = 0.45f;
    static inline float zhengpaiSubRadioX = 0.3f;
    static inline float backspinSubRadio = 0.7f;
    static inline float backspinSubRadioX = 0.4f;
    // Serves and a touch without a flick.
    static inline float serveSubRadio = 0.1f;
    static inline float serveSubRadioX = 0.1f;
    // The touch tutorial's bounce counter; cleared whenever the tutorial is marked as not done.
    static inline int tranningNum = 0;

    // Set in the scene: the bounce mark and the tutorial's screen creator.
    engine::Ref<engine::GameObject> tempShadow;
    engine::Ref<UI_Tranning_Creator> uiTrainning;

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // Stops the rally at once and, after `time`, repeats the serve or gives the point away.
    engine::Routine delayServeFailReserve(float time);
    // Moves the bounce mark below the ground after `time`.
    engine::Routine DestroyTempShadow(float time);

private:
    // The contact ends the point or restarts the serve; the loser is named where one is.
    bool ifShouldRestartServe();
    bool TennisIsLandOneSideTwoTimes();
    bool ifServeFail();
    bool TennisIsNotLandOppositeSide();
    bool isTennisOut();

    // A serve's first bounce that missed its box; true when it restarts the serve.
    bool judgeServeOut(int& firstServeSuccess, int& firstServeSum);
    void brakeGoodBounce(const engine::Collision& collision);
    void driveTutorial();
    void placeBounceMark();
};
