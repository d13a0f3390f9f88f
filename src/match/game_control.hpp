#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/rigidbody.hpp"

// The match controller: builds the court and both players, sets the match up, resets the shared
// registers around each point and switches the ball's flight direction for the judges.
class GameControl : public engine::Component {
public:
    // The match ball.
    static inline engine::Ref<engine::Rigidbody> Tennis;
    // Both players' models, made when the court is built.
    static inline engine::Ref<engine::GameObject> objectPlayer;
    static inline engine::Ref<engine::GameObject> objectAIplayer;
    // Resource paths of the preloaded court and player templates; empty when none is loaded.
    static inline std::string staticGround;
    static inline std::string staticPlayer;
    static inline std::string staticAI;
    // The push of the pre-serve bounce; each court type has its own.
    static inline glm::vec3 bounceForce{0, -180, 0};
    static inline bool isBoyPlaying = true;
    // The ball flies towards the player; false: towards the opponent.
    static inline bool tennisRunningToPlayer = false;
    // The current point is over.
    static inline bool gameOver = false;
};
