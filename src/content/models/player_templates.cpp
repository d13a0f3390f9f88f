/*
 * Registers four player templates, two for the human side and two for the opponent, under paths
 * taken from Store. Each is a callback that receives a root object and fills it in: tag and
 * facing, body, standing clip, movement, animation control. The body comes before the movement
 * component, because that component is given the ball which buildPlayerBody returns.
 */
#include <string>

#include "content/models/model_templates.hpp"
#include "content/models/player_models.hpp"
#include "content/models/player_skeleton.hpp"
#include "data/store.hpp"
#include "platform/animation/animation.hpp"
#include "platform/core/templates.hpp"
#include "players/ai_player_animation_control.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_control.hpp"
#include "players/player_move.hpp"

namespace content {
namespace {

// The human stands facing the net from the high-z end, the opponent from the low-z end.
constexpr float kPlayerRestYaw = 180;
constexpr float kAIRestYaw = 0;

// Refers to the clip by name, so it relies on registerSkeletonClips having registered kStandClip.
void addStandingPose(engine::GameObject& root) {
    auto& animation = root.addComponent<engine::Animation>();
    animation.addLibraryClip(kStandClip);
    animation.setDefaultClip(kStandClip);
}

void addPlayer(std::string_view path, Sex sex) {
    // The callback holds its own copy of `sex`, as it may run after this function has returned.
    engine::Templates::add(std::string(path), [sex](engine::GameObject& root) {
        root.setTag(kPlayerTag);
        root.transform().setEulerAngles({0, kPlayerRestYaw, 0});
        engine::GameObject& ball = buildPlayerBody(root, sex, "", kPlayerHeldBallTag);
        addStandingPose(root);
        root.addComponent<PlayerMove>().TenisBallPlayerHand = engine::Ref<engine::GameObject>(ball);
        root.addComponent<PlayerAnimationControl>();
    });
}

void addOpponent(std::string_view path, Sex sex) {
    engine::Templates::add(std::string(path), [sex](engine::GameObject& root) {
        root.setTag(kAIPlayerTag);
        root.transform().setEulerAngles({0, kAIRestYaw, 0});
        engine::GameObject& ball = buildPlayerBody(root, sex, "AI_", kAIHeldBallTag);
        addStandingPose(root);
        auto& move = root.addComponent<AIPlayerMove>();
        // The hand is taken to be the ball's direct parent. A node put between the two would
        // become the hand, and a ball without a parent would break this line.
        move.hand = engine::Ref<engine::Transform>(ball.parent()->transform());
        move.TennisObjectAI = engine::Ref<engine::GameObject>(ball);
        root.addComponent<AIPlayerAnimationControl>();
    });
}

}  // namespace

void registerPlayerTemplates() {
    addPlayer(Store::man_player, Sex::Man);
    addPlayer(Store::girl_player, Sex::Woman);
    addOpponent(Store::AI_man_player, Sex::Man);
    addOpponent(Store::AI_girl_player, Sex::Woman);
}

}  // namespace content
