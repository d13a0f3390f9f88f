#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/game_data.hpp"
#include "data/global_define.hpp"
#include "data/store.hpp"
#include "flight/physics_calculate.hpp"
#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_inning.hpp"
#include "match/game_logic.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/main_camera.hpp"
#include "match/planenet1.hpp"
#include "match/planenet2.hpp"
#include "match/shadow_follow.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/trail_renderer.hpp"
#include "players/ai_player_animation_controller.hpp"
#include "players/ai_player_difficulty.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"
#include "screens/match/game_over_ui.hpp"
#include "screens/match/playing_ui.hpp"
#include "screens/match/tranning_ani.hpp"
#include "screens/match/ui_game_over_ui_creator.hpp"
#include "screens/match/ui_playing_controller.hpp"
#include "screens/match/ui_playing_creator.hpp"
#include "screens/menu/ui_loading.hpp"
#include "support/engine_fixture.hpp"

namespace flow_test {

using State = GameState::gameState;
using Mode = GameRule::GameMode;
using Place = GameRule::servePlace;
using Server = GameRule::servePlayer;
using Loser = GameRule::failPlayer;
using Call = Playing_UI::middleGUITextState;
using OverMode = GameOver_UI::ShowGameOverMode;
using PlayerAnim = PlayerAnimationControl::PlayerAnimationState;
using AIAnim = AIPlayerAnimationControl::AIPlayerAnimationState;
using Camera = MainCamera::mainCameraState;
using Rally = TennisState::state;

// One frame of this real length is 0.02 s of game time at the middle width class's time scale.
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGameFrame = 0.02;
// Quick-play tours by court type: hard, grass, red clay; tour 1 has the second hard court.
constexpr int kHardTour = 0;
constexpr int kGrassTour = 7;
constexpr int kClayTour = 3;
constexpr int kSecondHardTour = 1;

// Every register that the match flow reads or writes, back at its process-start value.
void resetMatchRegisters();

// Court templates at the catalog's four paths, each with a ground plane, the two hard-court
// surfaces and a surround; and player templates at the catalog's four paths with every dress part
// tagged, each part with a material of its own, the animation component on the model and a held
// ball.
void addTestCourts();
void addTestPlayers();

// A model's part by tag, hidden or not; null when there is none.
engine::GameObject* taggedPart(engine::GameObject* model, std::string_view tag);
// The main texture of the part's material, or a note of what is missing.
std::string textureOf(engine::GameObject* part);

// The match scene as the flow expects it: the ball, the controller with both blob shadows, the
// match screens' controller with its creators and a score display, and the state machine.
struct MatchScene {
    engine::GameObject* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    GameControl* control = nullptr;
    GameState* state = nullptr;
    UI_Playing_Controller* screens = nullptr;
    UI_Playing_Creator* hudCreator = nullptr;
    UI_GameOver_UI_Creator* rootCreator = nullptr;
    Playing_UI* hud = nullptr;
    ShadowFollow* shadowPlayer = nullptr;
    ShadowFollow* shadowAI = nullptr;
};

class FlowTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // The scene of a match; `withState` false leaves the state machine out, for tests of the
    // controller's operations alone.
    MatchScene buildMatchScene(bool withState = true);

    // Quick play on the court of `tour`, the player serving first unless told otherwise.
    static void storeQuickPlay(int tour, bool playerServesFirst = true);

    void frame() { frames(1, kFrame); }
    // Frames until `seconds` of game time have passed.
    void run(double seconds);
    // Frames until the match state becomes `state`, at most `limit` seconds of game time; the
    // game time that passed.
    double runUntil(State state, double limit = 10);

    // A tap: the finger goes down in one frame and comes up in the next.
    void tap();
    void pressPlay();
};

}  // namespace flow_test
