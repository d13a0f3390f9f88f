/*
 * Builds the playing scene for the stored tour. The tour number gives a court type, the type picks
 * a row of the physics table, and the row is spread over the ground collider and the static
 * settings of the judge, the players' logic and GameControl. Both players are then made, linked to
 * the parts that follow them, and dressed. The order counts: the court must exist before its
 * ground and coloured surfaces are searched for, and the models before they are linked, dressed
 * and placed by the intro routine.
 */
#include <array>
#include <vector>

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "flight/physics_calculate.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/game_rule.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/main_camera.hpp"
#include "match/shadow_follow.hpp"
#include "match/tennis_space.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_move.hpp"

namespace {

// How a court type plays: the ground's bounciness, the braking of a good bounce by flight type
// (along z, along x), the height of a stroke after the bounce, the players' reach and the push
// of the pre-serve bounce.
struct CourtPhysics {
    // Goes to the ground collider's material first; PhysicsCalculate then gets its value from the
    // collider.
    float bounciness;
    float topspinSubRadio, topspinSubRadioX;
    float zhengpaiSubRadio, zhengpaiSubRadioX;
    float backspinSubRadio, backspinSubRadioX;
    float serveSubRadio, serveSubRadioX;
    float afterLandBestHitHigh;
    float hitLengthNotServe, hitLengthForServe, AI_hitLength;
    // Points straight down. Grass has the hardest push, 220, with the lowest bounciness, 0.55;
    // clay has the softest, 140, with the highest, 0.8.
    glm::vec3 bounceForce;
    // Lets the tour's colour choose the textures; set for court types 0 and 3.
    bool hardCourtColours;
};

// By court type: hard, grass, red clay, the second hard court. Grass is fast and low, clay slow
// and high.
// clang-format off
constexpr std::array<CourtPhysics, Store::GROUND_NUMBER> kCourtPhysics = {{
    // The fields in CourtPhysics order.
    {0.65, 0.35, 0.2, 0.45, 0.3, 0.7, 0.4, 0.1, 0.1, 1.1, 0.7, 0.8, 0.9, {0, -180, 0}, true},
    {0.55, 0.25, 0.15, 0.35, 0.2, 0.5, 0.3, 0.07, 0.07, 1.1, 0.8, 0.9, 1, {0, -220, 0}, false},
    {0.8, 0.5, 0.4, 0.6, 0.5, 0.8, 0.6, 0.15, 0.15, 1.2, 0.6, 0.8, 0.8, {0, -140, 0}, false},
    {0.65, 0.35, 0.2, 0.45, 0.3, 0.7, 0.4, 0.1, 0.1, 1.1, 0.7, 0.8, 0.9, {0, -180, 0}, true},
}};
// clang-format on

void applyJudgeAndReach(const CourtPhysics& c) {
    using G = GroundCollisionPlane001;
    // These settings are static and survive a change of court, so a new field in the table must be
    // copied here as well. An unknown court type skips this function and plays with the values set
    // before.
    G::topspinSubRadio = c.topspinSubRadio;
    G::topspinSubRadioX = c.topspinSubRadioX;
    G::zhengpaiSubRadio = c.zhengpaiSubRadio;
    G::zhengpaiSubRadioX = c.zhengpaiSubRadioX;
    G::backspinSubRadio = c.backspinSubRadio;
    G::backspinSubRadioX = c.backspinSubRadioX;
    G::serveSubRadio = c.serveSubRadio;
    G::serveSubRadioX = c.serveSubRadioX;
    TennisSpace::game_hit_fail_high.afterLandBestHitHigh = c.afterLandBestHitHigh;
    GameLogic::hitLengthNotServe = c.hitLengthNotServe;
    GameLogic::hitLengthForServe = c.hitLengthForServe;
    GameLogic::AI_hitLength = c.AI_hitLength;
    GameControl::bounceForce = c.bounceForce;
}

// Gives the object's own material the texture; false when the object has no renderer.
bool paint(engine::GameObject* object, std::string_view texturePath) {
    if (object == nullptr) return false;
    auto* renderer = object->getComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return false;
    renderer->material()->setMainTexture(engine::Texture::load(std::string(texturePath)));
    return true;
}

engine::GameObject* firstInfinitePlane(const std::vector<engine::PlaneCollider*>& planes) {
    // Other plane colliders may be finite, so the first infinite one in list order is taken as the
    // ground.
    for (engine::PlaneCollider* plane : planes)
        if (plane->infinite()) return &plane->gameObject();
    return nullptr;
}

// The ground is the one infinite plane: the court's own, else one that the scene holds.
engine::GameObject* findGroundPlane(engine::GameObject* court) {
    if (court != nullptr) {
        auto planes = court->getComponentsInChildren<engine::PlaneCollider>(true);
        if (engine::GameObject* ground = firstInfinitePlane(planes)) return ground;
    }
    // Reached when there is no court or the court has no infinite plane of its own.
    return firstInfinitePlane(engine::World::get().findObjectsOfType<engine::PlaneCollider>());
}

// Points the game logic, the mover and the blob shadow at the same transform, so that all three
// follow one model. A missing model leaves their references untouched; a missing shadow is
// skipped.
void handOver(engine::GameObject* model, engine::Ref<engine::Transform>& gameLogicRef,
              engine::Ref<engine::Transform>& moverRef, ShadowFollow* shadow) {
    if (model == nullptr) return;
    engine::Ref<engine::Transform> t(&model->transform());
    gameLogicRef = t;
    moverRef = t;
    if (shadow != nullptr) shadow->follow = t;
}

}  // namespace

engine::GameObject* GameControl::groundPlane(engine::GameObject* court) {
    // A plane set in the scene wins over any search.
    if (engine::GameObject* ground = objectGround.get()) return ground;
    engine::GameObject* ground = findGroundPlane(court);
    // Keeps the find for later calls. A failed search stores an empty reference, so the next call
    // searches again.
    objectGround = engine::Ref<engine::GameObject>(ground);
    return ground;
}

void GameControl::LoadResources() {
    const int tour = GameData::readWorldTourMode();
    const int courtType = GameRule::WorldTourGroud[tour];
    // Guards both the template list and the physics table. With an unknown type no court is made,
    // yet the players still are.
    const bool knownCourt = courtType >= 0 && courtType < Store::GROUND_NUMBER;
    engine::GameObject* court =
        knownCourt ? engine::Templates::instantiate(Store::ground[courtType]) : nullptr;

    engine::GameObject* ground = groundPlane(court);
    engine::Collider* groundCollider =
        ground != nullptr ? ground->getComponent<engine::Collider>() : nullptr;
    if (knownCourt) {
        const CourtPhysics& physics = kCourtPhysics[courtType];
        if (groundCollider != nullptr) groundCollider->material().bounciness = physics.bounciness;
        applyJudgeAndReach(physics);
        const int colour = GameRule::WorldTourGroundColor[tour];
        // The colour must fit the texture lists; otherwise the surfaces keep the look of the
        // template.
        if (physics.hardCourtColours && colour >= 0 && colour < Store::COURT_TEXTURE_NUMBER) {
            hd1 = engine::Ref<engine::GameObject>(engine::GameObject::findWithTag("HardCourt1"));
            hd2 = engine::Ref<engine::GameObject>(engine::GameObject::findWithTag("HardCourt2"));
            paint(hd1.get(), Store::court_texture1[colour]);
            paint(hd2.get(), Store::court_texture2[colour]);
        }
    }
    // Read from the collider and not from the table row, so with an unknown court type the flight
    // maths still matches the ground that is there.
    if (groundCollider != nullptr)
        PhysicsCalculate::groundMaterialBounce = groundCollider->material().bounciness;

    // DressPlayers reads this flag to choose its part table, so it has to be set before that call
    // and agree with the models made here.
    isBoyPlaying = GameData::readIsBoyPlaying();
    objectPlayer = engine::Ref<engine::GameObject>(
        engine::Templates::instantiate(isBoyPlaying ? Store::man_player : Store::girl_player));
    objectAIplayer = engine::Ref<engine::GameObject>(engine::Templates::instantiate(
        isBoyPlaying ? Store::AI_man_player : Store::AI_girl_player));

    handOver(objectPlayer.get(), GameLogic::player, PlayerMove::staticTransform,
             shadow_Player.get());
    handOver(objectAIplayer.get(), GameLogic::AIplayer, AIPlayerMove::staticTransform,
             shadow_AI.get());
    // The camera follows the player's model, not the opponent's.
    if (engine::GameObject* player = objectPlayer.get())
        MainCamera::follow = engine::Ref<engine::Transform>(&player->transform());

    DressPlayers();
    // Comes last, because the routine moves and turns the models made above.
    startRoutine("LoadRelayResources", LoadRelayResources());
}
