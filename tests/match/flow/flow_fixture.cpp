/*
 * Sets up the world in which the match flow tests run: small court and player templates, a match
 * scene assembled by hand, and helpers that step frames, feed input and inspect model parts. Much
 * of the match's state sits in static members that outlive a test, so SetUp first puts these back
 * to fixed values and then registers the templates under the catalog's paths. A test then stores
 * its choices, builds the scene and advances it with run, runUntil, tap or pressPlay, all of which
 * go through frame.
 */
#include "flow_fixture.hpp"

#include <span>

#include "platform/core/world.hpp"

namespace flow_test {

namespace {

// The tags carry no side, because the same list serves both players: Man_Cap1 stays as it is on
// the player's model and becomes AI_Man_Cap1 on the opponent's.
constexpr std::string_view kManTags[] = {
    "Man_ArmsAndLegs", "Man_Clothes", "Man_Sleeve", "Man_Necks", "Man_Face",  "Man_Cap1",
    "Man_Cap2",        "Man_Hair1",   "Man_Hair2",  "Man_Hair3", "Man_Racket"};
constexpr std::string_view kGirlTags[] = {"Girl_ArmsAndLegs", "Girl_Clothes", "Girl_Braid",
                                          "Girl_Cap1",        "Girl_Cap2",    "Girl_Face",
                                          "Girl_Racket"};

// Makes a new material on each call, so that a texture put on one part does not show on another.
// The name also forms the texture path: AI_Man_Face asks for Texture/test/AI_Man_Face, which lets
// a part's first texture tell which part it belongs to.
engine::GameObject& renderedChild(engine::GameObject& parent, const std::string& name,
                                  const std::string& tag) {
    auto& child = engine::GameObject::create(name, &parent);
    child.setTag(tag);
    child.addComponent<engine::MeshRenderer>(
        engine::Material::make({1, 1, 1, 1}, engine::Texture::load("Texture/test/" + name)));
    return child;
}

void court(engine::GameObject& root) {
    auto& ground = engine::GameObject::create("Ground", &root);
    // The plane lies one ball radius (0.033, set in buildMatchScene) below zero, so a ball resting
    // on it has its centre at y = 0. Change the two numbers together.
    ground.transform().setPosition({0, -0.033f, 0});
    // 0.3 differs from the 0.55, 0.65 and 0.8 that match_entry_test expects of the game's own
    // courts, so the two kinds of court can be told apart by it.
    ground.addComponent<engine::PlaneCollider>().material().bounciness = 0.3f;
    renderedChild(root, "Inner", "HardCourt1");
    renderedChild(root, "Outer", "HardCourt2");
    // A net face: bounded, so it is never taken for the ground.
    auto& net = engine::GameObject::create("Net", &root);
    net.transform().setPosition({0.57f, 0.5f, 13.77915f});
    net.addComponent<engine::PlaneCollider>().setSize({12, 1});
}

// Serves both sides: the type argument picks the animation component, and the prefix keeps the
// part tags of the two models apart.
template <class Animation>
void model(engine::GameObject& root, std::string_view modelTag,
           std::span<const std::string_view> tags, std::string_view prefix) {
    root.setTag(std::string(modelTag));
    root.addComponent<Animation>();
    for (std::string_view tag : tags) {
        // The views are copied into strings first because two string_views cannot be joined with
        // +. With the prefix AI_, Girl_Braid gives AI_Girl_Braid, used as both the child's name
        // and its tag.
        const std::string full = std::string(prefix) + std::string(tag);
        renderedChild(root, full, full);
    }
    // A child of the model, so it moves and turns with the player. Tests look it up by this name
    // and check whether it is active to see who holds the ball.
    engine::GameObject::create("HeldBall", &root).transform().setLocalPosition({0.3f, 1, 0});
}

}  // namespace

// Static members live as long as the process, so without this a test would start from whatever the
// one before it left, and its result would depend on the order of the tests. A static that is
// added to the match code needs a line here as well.
void resetMatchRegisters() {
    // The current and the last state get the same value, so no change of state seems to be under
    // way when a test begins.
    GameState::currentGameState = GameState::lastGameState = State::GAME_NULL;
    GameState::matchDecided = false;
    // These references belong to an earlier scene. They are emptied so that a test which finds one
    // set knows that its own match has set it.
    GameControl::Tennis.reset();
    GameControl::objectPlayer.reset();
    GameControl::objectAIplayer.reset();
    GameControl::staticGround.clear();
    GameControl::staticPlayer.clear();
    GameControl::staticAI.clear();
    // This is already the value of the hard courts; match_entry_test expects -220 on grass and
    // -140 on clay, so only those two show a change from here.
    GameControl::bounceForce = {0, -180, 0};
    GameControl::isBoyPlaying = true;
    GameControl::tennisRunningToPlayer = false;
    GameControl::gameOver = false;

    GameRule::currentGameMode = GameRule::lastGameMode = Mode::QUICK_PLAYER;
    GameRule::serve_player = GameRule::firstServePlayer = Server::PLAYER;
    // A match that the player opens also starts at this place. When the opponent opens it,
    // intro_placement_test expects SERVE_PLACE_1_RIGHT instead.
    GameRule::serve_place = Place::SERVE_PLACE_4_RIGHT;
    GameRule::fail_Player = GameRule::lastWinner = Loser::PLAYER;
    GameRule::currentServeFailNum = 0;
    GameRule::isSetDetermineVictory = false;
    GameRule::isDetermineEnable = true;
    GameRule::currentGameWinMode = GameRule::GameWinMode::THREE_TWO_WIN;
    GameRule::quickPlayerSetNumber = 1;
    GameRule::shouldShowGameOver = false;
    GameRule::tieBreakFirstServer.reset();

    GameInning::player_scores = GameInning::AI_player_scores = 0;
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 0;
    GameInning::PlayerWinBigInningNum = GameInning::AIPlayerWinBigInningNum = 0;
    GameInning::currentSetsNumber = 0;
    GameInning::SetsStatistic_player.fill(0);
    GameInning::SetsStatistic_AI.fill(0);

    GameLogic::touchBegin = GameLogic::touchEnd = false;
    GameLogic::touchStartPosition = GameLogic::touchMovedPosition = glm::vec3(0);
    GameLogic::currentFingerState = GameLogic::fingerState::FINGER_STATE_NULL;
    GameLogic::inputEnable = false;
    GameLogic::hitLength = 0.7f;
    GameLogic::hitLengthNotServe = 0.7f;
    GameLogic::hitLengthForServe = 0.1f;
    GameLogic::AI_hitLength = 0.9f;
    GameLogic::canPlayerHitTennis = GameLogic::canAIHitTennis = false;
    GameLogic::player.reset();
    GameLogic::AIplayer.reset();
    GameLogic::playerHandTransform.reset();
    GameLogic::AIplayerHandTransform.reset();

    TennisState::currentState = TennisState::lastCurrentState = Rally::TENNIS_STATE_NULL;
    TennisState::serve_state = TennisState::last_serve_state =
        TennisState::playerServeState::SERVE_STATE_NULL;
    TennisState::AI_serve_state = TennisState::AI_last_serve_state =
        TennisState::AIplayerServeState::AI_SERVE_STATE_NULL;
    TennisScript::currentTennisFlyPattern = TennisScript::lastTennisFlyPattern =
        TennisScript::TennisFlyPattern::HIT_NULL;
    TennisScript::playerCurrentHitMethod = TennisScript::playerHitMethod::PLAYER_HIT_METHOD_NULL;
    TennisScript::AIplayerCurrentHitMethod =
        TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_NULL;
    TennisScript::tr.reset();
    TennisScript::staticRigidbody.reset();
    TennisSpace::playerCurrentStandPosition =
        TennisSpace::PlayerStandPosition::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    TennisSpace::AIplayerCurrentStandPosition =
        TennisSpace::AIPlayerStandPosition::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    TennisSpace::game_hit_fail_high.afterLandBestHitHigh = 1.1f;

    using G = GroundCollisionPlane001;
    G::collisionEnbale = true;
    G::isServeFail = false;
    G::CollisionAIPlayerSide = G::CollisionPlayerSide = false;
    G::topspinSubRadio = 0.35f;
    G::topspinSubRadioX = 0.2f;
    // 0.45 is what a hard court gives too; match_entry_test expects 0.35 on grass and 0.6 on clay.
    G::zhengpaiSubRadio = 0.45f;
    G::zhengpaiSubRadioX = 0.3f;
    G::backspinSubRadio = 0.7f;
    G::backspinSubRadioX = 0.4f;
    G::serveSubRadio = G::serveSubRadioX = 0.1f;

    MainCamera::main_carema_state = Camera::CAMERA_STATE_START_ACITION;
    MainCamera::follow.reset();
    Planenet1::pain1.reset();
    Planenet2::pain2.reset();

    PlayerMove::PlayerRunToDestination = PlayerMove::TennisReachPosition = glm::vec3(0);
    PlayerMove::realVelocity = glm::vec3(0);
    PlayerMove::runtime = PlayerMove::allRuntime = 0;
    PlayerMove::playerCurrentMoveState = PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE;
    PlayerMove::playerCurrentRunMode = PlayerMove::PlayerRunMode::PLAYER_MODE_NULL;
    PlayerMove::staticTransform.reset();
    PlayerMove::objectTennis_player.reset();
    PlayerMove::runSpeed = PlayerMove::srcRunSpeed = 4.8f;
    PlayerMove::runBackSpeed = 4;
    AIPlayerMove::AIPlayerRunToDestination = AIPlayerMove::TennisReachPosition = glm::vec3(0);
    AIPlayerMove::realVelocity = glm::vec3(0);
    AIPlayerMove::runtime = AIPlayerMove::allRuntime = 0;
    AIPlayerMove::AIplayerCurrentMoveState = AIPlayerMove::AIPlayerMoveState::AIPLAYER_NOT_MOVE;
    AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPlayerRunMode::AIPLAYER_MODE_NULL;
    AIPlayerMove::staticTransform.reset();
    AIPlayerMove::objectTennis_AI.reset();
    // Both start as true, so a test that wants to see the match set them must clear them first, as
    // IntroPlacementTest::startMatch does.
    PlayerAnimationControl::animationTrigger = AIPlayerAnimationControl::animationTrigger = true;
    PlayerAnimationControl::currentPlayerState = PlayerAnim::PLAYER_ANIMATION_STATE_NULL;
    AIPlayerAnimationControl::currentAIState = AIAnim::AIPLAYER_ANIMATION_STATE_NULL;
    PlayerAnimationController::playerAnCtrl.reset();
    AIPlayerAnimationController::AIAnCtrl.reset();

    AIPlayerDifficulty::hasInit = false;
    AIPlayerDifficulty::playerAddSpeed = AIPlayerDifficulty::playerAddForce = 0;
    AIPlayerDifficulty::runSpeed = 4.8f;
    AIPlayerDifficulty::notOutContinueCount_sum = AIPlayerDifficulty::outContinueCount_sum = 0;
    AIPlayerDifficulty::initAICapacityCount = 0;
    AIPlayerDifficulty::resetServeParameterCount = 0;
    AIPlayerDifficulty::setHitMethodParameterCount = 0;
    AIPlayerDifficulty::setHitSideParameterCount = 0;
    AIPlayerDifficulty::setPassNetHighCount = 0;
    TennisHitForce::isAfterFall = false;
    TennisHitForce::subAngleNet = TennisHitForce::subAngleNetSrc = 0.2f;
    PhysicsCalculate::groundMaterialBounce = 0;

    // A real frame of 1/60 s times 1.2 gives 0.02 s of game time, which is kGameFrame. This line
    // does not touch the engine's clock: SetUp leaves that at 1, and match_entry_test finds it at
    // 1.2 after the match's first frame.
    GlobalDefine::timeScaleSpeed = 1.2f;
    GlobalDefine::currentScreenArea = GlobalDefine::screenArea::equal800;
    // The screen is measured once per process; the tests choose the width class themselves.
    GlobalDefine::initPara = true;

    GameOver_UI::currentGameOverMode = OverMode::NULL_;
    GameOver_UI::instance.reset();
    Playing_UI::uiPlayingInstance.reset();
    UI_Playing_Controller::instance.reset();
    Tranning_Ani::AniInstance.reset();
    UI_Loading::currentLoadScene = UI_Loading::LoadScene::mainMenu;
}

// Takes the paths from the catalog instead of listing them, so a path added there gets a court
// too.
void addTestCourts() {
    for (std::string_view path : Store::ground)
        engine::Templates::add(std::string(path), court);
}

// The builders capture nothing: the tag lists have static storage and so are still valid whenever
// a template is built later.
void addTestPlayers() {
    engine::Templates::add(std::string(Store::man_player), [](engine::GameObject& root) {
        model<PlayerAnimationControl>(root, "Player", kManTags, "");
    });
    engine::Templates::add(std::string(Store::AI_man_player), [](engine::GameObject& root) {
        model<AIPlayerAnimationControl>(root, "AIPlayer", kManTags, "AI_");
    });
    engine::Templates::add(std::string(Store::girl_player), [](engine::GameObject& root) {
        model<PlayerAnimationControl>(root, "Player", kGirlTags, "");
    });
    engine::Templates::add(std::string(Store::AI_girl_player), [](engine::GameObject& root) {
        model<AIPlayerAnimationControl>(root, "AIPlayer", kGirlTags, "AI_");
    });
}

// The engine's own setup comes first, since the steps after it work on the engine.
void FlowTest::SetUp() {
    EngineTest::SetUp();
    engine::Physics::install();
    // Each test begins at real time, whatever scale an earlier match ran at.
    engine::Time::setTimeScale(1);
    resetMatchRegisters();
    addTestCourts();
    addTestPlayers();
}

// The pointers in the result own nothing and must not be used once the scene's objects are gone.
// IntroPlacementTest stores its choices before it calls this.
MatchScene FlowTest::buildMatchScene(bool withState) {
    MatchScene s;
    auto& ball = engine::GameObject::create("Tennis");
    ball.setTag("Tennis");
    ball.transform().setPosition({0.5f, 1, 20});
    ball.addComponent<engine::SphereCollider>().setRadius(0.033f);
    s.body = &ball.addComponent<engine::Rigidbody>();
    ball.addComponent<engine::TrailRenderer>().setTime(0.4f);
    // Added after the collider, the body and the trail, so that these are on the ball whenever the
    // script first looks for them.
    ball.addComponent<TennisScript>();
    s.ball = &ball;

    s.shadowPlayer = &engine::GameObject::create("ShadowPlayer").addComponent<ShadowFollow>();
    s.shadowAI = &engine::GameObject::create("ShadowAI").addComponent<ShadowFollow>();
    s.control = &engine::GameObject::create("GameControl").addComponent<GameControl>();
    // The components are linked here by hand, before the first frame can run.
    s.control->shadow_Player = engine::Ref<ShadowFollow>(s.shadowPlayer);
    s.control->shadow_AI = engine::Ref<ShadowFollow>(s.shadowAI);

    auto& screens = engine::GameObject::create("UI_Playing_Controller");
    s.screens = &screens.addComponent<UI_Playing_Controller>();
    s.hudCreator =
        &engine::GameObject::create("UI_Playing", &screens).addComponent<UI_Playing_Creator>();
    s.rootCreator =
        &engine::GameObject::create("UI_GameOver", &screens).addComponent<UI_GameOver_UI_Creator>();
    s.screens->uiPlaying = engine::Ref<UI_Playing_Creator>(s.hudCreator);
    s.screens->uiGameOver = engine::Ref<UI_GameOver_UI_Creator>(s.rootCreator);
    s.hud = &engine::GameObject::create("Playing_UI", &s.hudCreator->gameObject())
                 .addComponent<Playing_UI>();

    // Comes last because the state machine refers to the controller and the screens made above.
    // Without it s.state stays null, so a test that passes false must not use that pointer.
    if (withState) {
        s.state = &engine::GameObject::create("GameState").addComponent<GameState>();
        s.state->gameCtrl = engine::Ref<GameControl>(s.control);
        s.state->uiPlayCtrl = engine::Ref<UI_Playing_Controller>(s.screens);
    }
    return s;
}

// The first server is stored as 1 for the player and -1 for the opponent. The tutorial is marked
// as done because, as loading_scene_test shows, a match otherwise starts in TRANNING and not in
// the stored mode.
void FlowTest::storeQuickPlay(int tour, bool playerServesFirst) {
    GameRule::SaveGameMode(Mode::QUICK_PLAYER);
    GameData::saveWorldTourMode(tour);
    GameData::saveFirstServePlayer(playerServesFirst ? 1 : -1);
    GameData::saveHasTrainning(true);
}

// The 1e-6 absorbs rounding: at 0.02 s a frame, run(0.4) should take 20 frames, but a sum that
// ends a hair below 0.4 would add a 21st. The cap on the loop ends it even if game time stands
// still.
void FlowTest::run(double seconds) {
    const double until = engine::Time::time() + seconds - 1e-6;
    for (int i = 0; i < 100000 && engine::Time::time() < until; ++i)
        frame();
}

// Returns 0 without running a frame if the state is already there. The time is returned in both
// cases, so a caller has to check the state itself to know whether it was reached. As the limit is
// tested before each frame, the result can exceed it by about one frame.
double FlowTest::runUntil(State state, double limit) {
    const double start = engine::Time::time();
    for (int i = 0; i < 100000 && GameState::currentGameState != state; ++i) {
        if (engine::Time::time() - start > limit) break;
        frame();
    }
    return engine::Time::time() - start;
}

// Uses up two frames, 0.04 s of game time at scale 1.2, which a test that counts time has to
// include. Both events have the same position, so the finger does not move.
void FlowTest::tap() {
    engine::InputFeed::fingerDown(0, {400, 240});
    frame();
    engine::InputFeed::fingerUp(0, {400, 240});
    frame();
}

// The release gives the next call a fresh press; without it the button would stay held. This takes
// two frames as well.
void FlowTest::pressPlay() {
    engine::InputFeed::button("Play", true);
    frame();
    engine::InputFeed::button("Play", false);
    frame();
}

// Searches depth first, starting with the model itself, so asking a player model for Player
// returns its root. If several parts share a tag, the first one on that path wins.
engine::GameObject* taggedPart(engine::GameObject* model, std::string_view tag) {
    if (model == nullptr) return nullptr;
    if (model->compareTag(tag)) return model;
    for (const auto& child : model->children())
        if (engine::GameObject* found = taggedPart(child.get(), tag)) return found;
    return nullptr;
}

// The notes in angle brackets equal no catalog path, so a comparison fails with a readable message
// where a null pointer would otherwise end the run.
std::string textureOf(engine::GameObject* part) {
    if (part == nullptr) return "<no part>";
    auto* renderer = part->getComponent<engine::MeshRenderer>();
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return "<no material>";
    return renderer->sharedMaterial()->mainTexture().path();
}

}  // namespace flow_test
