#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"
#include "platform/physics/rigidbody.hpp"
#include "screens/menu/ui_loading.hpp"

class ShadowFollow;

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

    // Set in the scene: the players' blob shadows and the court's ground plane. The ground plane
    // may come with the court instead; the court set-up then finds it there.
    engine::Ref<ShadowFollow> shadow_Player;
    engine::Ref<ShadowFollow> shadow_AI;
    engine::Ref<engine::GameObject> objectGround;
    // The hard court's two coloured surfaces, found by tag when the court is built.
    engine::Ref<engine::GameObject> hd1;
    engine::Ref<engine::GameObject> hd2;

    // The ball is taken when the scene loads; a ball that the scene makes active only after this
    // component is taken when the component starts.
    void awake() override;
    void start() override;

    // Builds the court of the chosen tour with its physics and both dressed players, then starts
    // the intro placement.
    void LoadResources();
    // The intro placement: the players at the last match's serve spots, 0.4 s later at this
    // match's first ones, with the server's bounce and the receiver's idle.
    engine::Routine LoadRelayResources();

    // The match parameters: time scale, first server, length, score or the interrupted tour
    // match, serve place, and the once-per-scene adjustments of both players.
    static void InitGameParameter();
    // The resets before and after a point.
    static void ResetServePara();
    static void gameOverSetPara();
    // A ball struck towards the opponent, or towards the player.
    static void SetTennisIsRunningToAIPlayer();
    static void SetTennisIsRunningToPlayer();
    // The match scene's teardown, before the match screens leave it.
    static void UnloadResources();
    // Goes to `current` through the loading scene.
    static void LoadCurrentApplication(UI_Loading::LoadScene current);
    static void PreLoadResourcesGround();
    static void PreLoadResourcesPlayer();

private:
    void takeBall();
    // The ground plane of the scene, or failing that the court's own.
    engine::GameObject* groundPlane(engine::GameObject* court);
    // Dresses the player's model from the stored dress and the opponent's from its outfit.
    static void DressPlayers();
};
