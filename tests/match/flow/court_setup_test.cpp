/*
 * Checks what the match set-up leaves in the scene and in the static state that the rest of the
 * game reads. Most tests store a tour, and some a choice of dress, then call LoadResources() and
 * look up the created objects by name or tag. They compare physics numbers, references to the
 * models, and the textures and visibility of body parts with expected tables. The last group
 * drives a separate component that colours court surfaces from the same stored tour during a
 * frame. Stored choices have to be in place before the set-up or the frame runs, because that is
 * when they are read.
 */
#include "flow_fixture.hpp"
#include "match/courts_apearance.hpp"

namespace flow_test {
namespace {

class CourtSetupTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Built after the base set-up and before any tour is stored; the tests reach the game
        // control and the shadows through it.
        scene_ = buildMatchScene(false);
    }

    // The set-up as the start sequence runs it, without the intro that it starts.
    void loadResources(int tour) {
        // LoadResources() takes no argument and picks the court from the stored tour, so the tour
        // has to be saved first.
        storeQuickPlay(tour);
        scene_.control->LoadResources();
    }

    MatchScene scene_;
};

// One row of expected results for a tour. The numbers are compared with static fields, so a row
// has to spell out its values in full, even where two courts agree.
struct CourtCase {
    const char* what;
    int tour;
    // Name of the instantiated court, including the "(Clone)" suffix that the copy of a prefab
    // carries.
    const char* court;
    float bounciness;
    float topspin, topspinX, flat, flatX, slice, sliceX, serve, serveX;
    // Expected afterLandBestHitHigh in TennisSpace::game_hit_fail_high.
    float afterLandHeight;
    float reach, reachForServe, opponentReach;
    // The y part of the bounce force; its x and z are expected to be 0.
    float bounceY;
    const char* inner;  // the texture of the surfaces tagged "HardCourt1" and "HardCourt2"
    const char* outer;
};

class CourtType : public CourtSetupTest, public ::testing::WithParamInterface<CourtCase> {};

TEST_P(CourtType, BuildsItsCourtWithItsPhysicsAndColours) {
    const CourtCase& c = GetParam();
    loadResources(c.tour);
    engine::GameObject* court = engine::GameObject::find(c.court);
    ASSERT_NE(court, nullptr);
    engine::GameObject* ground = court->findChild("Ground");
    ASSERT_NE(ground, nullptr);
    // The same bounciness has to reach both the collider and the static that PhysicsCalculate
    // keeps; if only one changed, the two would disagree about the bounce.
    EXPECT_FLOAT_EQ(ground->getComponent<engine::PlaneCollider>()->material().bounciness,
                    c.bounciness);
    EXPECT_FLOAT_EQ(PhysicsCalculate::groundMaterialBounce, c.bounciness);
    // The control ends up pointing at the ground of the court it has just built.
    EXPECT_EQ(scene_.control->objectGround.get(), ground);

    using G = GroundCollisionPlane001;
    // Each stroke has a pair of factors, the second one with the suffix X. The row's flat pair
    // belongs to the zhengpai fields and its slice pair to the backspin fields.
    EXPECT_FLOAT_EQ(G::topspinSubRadio, c.topspin);
    EXPECT_FLOAT_EQ(G::topspinSubRadioX, c.topspinX);
    EXPECT_FLOAT_EQ(G::zhengpaiSubRadio, c.flat);
    EXPECT_FLOAT_EQ(G::zhengpaiSubRadioX, c.flatX);
    EXPECT_FLOAT_EQ(G::backspinSubRadio, c.slice);
    EXPECT_FLOAT_EQ(G::backspinSubRadioX, c.sliceX);
    EXPECT_FLOAT_EQ(G::serveSubRadio, c.serve);
    EXPECT_FLOAT_EQ(G::serveSubRadioX, c.serveX);
    EXPECT_FLOAT_EQ(TennisSpace::game_hit_fail_high.afterLandBestHitHigh, c.afterLandHeight);
    // The player's reach differs between a serve and other strokes, 0.8 against 0.7 on the first
    // hard court, while the opponent has a single reach.
    EXPECT_FLOAT_EQ(GameLogic::hitLengthNotServe, c.reach);
    EXPECT_FLOAT_EQ(GameLogic::hitLengthForServe, c.reachForServe);
    EXPECT_FLOAT_EQ(GameLogic::AI_hitLength, c.opponentReach);
    EXPECT_EQ(GameControl::bounceForce, glm::vec3(0, c.bounceY, 0));

    EXPECT_EQ(textureOf(court->findChild("Inner")), c.inner);
    EXPECT_EQ(textureOf(court->findChild("Outer")), c.outer);
}

// The two hard courts share their physics and differ in prefab and colours, E for one and B for
// the other. Grass and clay differ in physics but expect the same pair of texture names. Cases are
// named by tour number because gtest allows no spaces in a test name, which rules out descriptions
// such as "red clay"; the numbers must therefore stay distinct.
INSTANTIATE_TEST_SUITE_P(
    ByCourt, CourtType,
    ::testing::Values(CourtCase{"hard", kHardTour, "Hardcourt_Prefab(Clone)", 0.65f, 0.35f, 0.2f,
                                0.45f, 0.3f, 0.7f, 0.4f, 0.1f, 0.1f, 1.1f, 0.7f, 0.8f, 0.9f, -180,
                                "Texture/HardCourt/E1", "Texture/HardCourt/E2"},
                      CourtCase{"grass", kGrassTour, "Meadow_Prefab(Clone)", 0.55f, 0.25f, 0.15f,
                                0.35f, 0.2f, 0.5f, 0.3f, 0.07f, 0.07f, 1.1f, 0.8f, 0.9f, 1, -220,
                                "Texture/test/Inner", "Texture/test/Outer"},
                      CourtCase{"red clay", kClayTour, "RED_Prefab(Clone)", 0.8f, 0.5f, 0.4f, 0.6f,
                                0.5f, 0.8f, 0.6f, 0.15f, 0.15f, 1.2f, 0.6f, 0.8f, 0.8f, -140,
                                "Texture/test/Inner", "Texture/test/Outer"},
                      CourtCase{"second hard court", kSecondHardTour, "US_Prefab(Clone)", 0.65f,
                                0.35f, 0.2f, 0.45f, 0.3f, 0.7f, 0.4f, 0.1f, 0.1f, 1.1f, 0.7f, 0.8f,
                                0.9f, -180, "Texture/HardCourt/B1", "Texture/HardCourt/B2"}),
    [](const auto& info) { return "tour" + std::to_string(info.param.tour); });

TEST_F(CourtSetupTest, AGroundPlaneThatTheSceneHoldsTakesTheCourtsBounciness) {
    auto& ground = engine::GameObject::create("SceneGround");
    auto& plane = ground.addComponent<engine::PlaneCollider>();
    // Set before loading, so the control already holds a ground when the court is built.
    scene_.control->objectGround = engine::Ref<engine::GameObject>(&ground);
    loadResources(kClayTour);
    EXPECT_FLOAT_EQ(plane.material().bounciness, 0.8f);
    engine::GameObject* courtGround = engine::GameObject::find("RED_Prefab(Clone)/Ground");
    ASSERT_NE(courtGround, nullptr);
    // The court's own plane stays at 0.3 rather than clay's 0.8, so the set-up writes the
    // bounciness to the ground that the control held and not to both planes.
    EXPECT_FLOAT_EQ(courtGround->getComponent<engine::PlaneCollider>()->material().bounciness,
                    0.3f);
}

TEST_F(CourtSetupTest, HandsTheModelsToEveryoneWhoMovesOrFollowsThem) {
    loadResources(kHardTour);
    engine::GameObject* player = GameControl::objectPlayer.get();
    engine::GameObject* opponent = GameControl::objectAIplayer.get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(player->name(), "player_man_prefab(Clone)");
    EXPECT_EQ(opponent->name(), "AI_man_prefab(Clone)");
    // Pointers are compared, not names: the logic, the movement classes, the camera and the
    // shadows must share the very transforms of the two models, or one of them would track a
    // different object.
    EXPECT_EQ(GameLogic::player.get(), &player->transform());
    EXPECT_EQ(GameLogic::AIplayer.get(), &opponent->transform());
    EXPECT_EQ(PlayerMove::staticTransform.get(), &player->transform());
    EXPECT_EQ(AIPlayerMove::staticTransform.get(), &opponent->transform());
    EXPECT_EQ(MainCamera::follow.get(), &player->transform());
    EXPECT_EQ(scene_.shadowPlayer->follow.get(), &player->transform());
    EXPECT_EQ(scene_.shadowAI->follow.get(), &opponent->transform());
    // The shadows take up their positions only when a frame runs. Just x and z are compared,
    // because a shadow keeps its own height.
    frame();
    const glm::vec3 at = player->transform().position();
    EXPECT_FLOAT_EQ(scene_.shadowPlayer->transform().position().x, at.x);
    EXPECT_FLOAT_EQ(scene_.shadowPlayer->transform().position().z, at.z);
}

TEST_F(CourtSetupTest, DressesTheManAndHisOpponentByTaggedParts) {
    // The slots follow the order of the playerParts table below. A -1 hides the part, and other
    // values pick a texture from that part's choices: the seventh slot, 4, gives CAP5 on Man_Cap2,
    // and the last, 6, gives racket 7.
    GameData::saveBoyPlayerCurrentDress(GameData::ManDress{0, 5, 0, 0, 3, -1, 4, 2, -1, -1, 6});
    GameData::saveCurrentAIDressNumber(3);  // {1, 2, -1, -1, 3, -1, 5, -1, 0, -1, 2}
    loadResources(kHardTour);
    engine::GameObject* player = GameControl::objectPlayer.get();
    engine::GameObject* opponent = GameControl::objectAIplayer.get();
    EXPECT_TRUE(GameControl::isBoyPlaying);

    // One expected part of a model, found by its tag.
    struct Part {
        const char* tag;
        const char* texture;  // null: hidden
    };
    const Part playerParts[] = {
        {"Man_ArmsAndLegs", "Texture/manTexture/ArmAndLegs_black"},
        {"Man_Clothes", "Texture/manTexture/clothes_polo2"},
        {"Man_Sleeve", "Texture/manTexture/clothes_polo2"},
        {"Man_Necks", "Texture/manTexture/clothes_polo2"},
        {"Man_Face", "Texture/manTexture/face_man3"},
        {"Man_Cap1", nullptr},
        {"Man_Cap2", "Texture/Cap/CAP5"},
        {"Man_Hair1", "Texture/manTexture/hair_hair3"},
        {"Man_Hair2", nullptr},
        {"Man_Hair3", nullptr},
        {"Man_Racket", "Texture/Racket/7"},
    };
    for (const Part& part : playerParts) {
        // Parts are looked up by tag under the given model. The lookup has to return hidden parts
        // too, since their activeSelf() is checked next.
        engine::GameObject* object = taggedPart(player, part.tag);
        ASSERT_NE(object, nullptr) << part.tag;
        EXPECT_EQ(object->activeSelf(), part.texture != nullptr) << part.tag;
        // A hidden part has no expected texture, so only its visibility is checked.
        if (part.texture != nullptr) {
            EXPECT_EQ(textureOf(object), part.texture) << part.tag;
        }
    }
    // The same reading of the slots applies to the opponent: sleeve and neck are -1 and hidden,
    // and hair 0 in the ninth slot shows Man_Hair2's counterpart with hair_hair1.
    const Part opponentParts[] = {
        {"AI_Man_ArmsAndLegs", "Texture/manTexture/ArmAndLegs_White"},
        {"AI_Man_Clothes", "Texture/manTexture/clothes_beixin3"},
        {"AI_Man_Sleeve", nullptr},
        {"AI_Man_Necks", nullptr},
        {"AI_Man_Face", "Texture/manTexture/face_man3"},
        {"AI_Man_Cap1", nullptr},
        {"AI_Man_Cap2", "Texture/Cap/CAP6"},
        {"AI_Man_Hair1", nullptr},
        {"AI_Man_Hair2", "Texture/manTexture/hair_hair1"},
        {"AI_Man_Hair3", nullptr},
        {"AI_Man_Racket", "Texture/Racket/3"},
    };
    for (const Part& part : opponentParts) {
        engine::GameObject* object = taggedPart(opponent, part.tag);
        ASSERT_NE(object, nullptr) << part.tag;
        EXPECT_EQ(object->activeSelf(), part.texture != nullptr) << part.tag;
        if (part.texture != nullptr) {
            EXPECT_EQ(textureOf(object), part.texture) << part.tag;
        }
    }
}

TEST_F(CourtSetupTest, DressesTheWomanAndShowsAPartThatTheModelKeptHidden) {
    // -1 selects the woman, as the check of isBoyPlaying below confirms.
    GameData::saveIsBoyPlaying(-1);
    // Seven slots here: arms and legs, clothes, braid, two caps, face and racket. Clothes 9 gives
    // clothes_n10, cap 3 gives CAP4, and the -1 hides the second cap.
    GameData::saveGirlPlayerCurrentDress(GameData::GirlDress{2, 9, 0, 3, -1, 1, 5});
    GameData::saveCurrentAIDressNumber(5);  // {2, 1, 2, -1, -1, 1, 5}
    // Registered before loading, because the set-up builds the player from the template under this
    // name. The parts start plain white, so a texture found on them later comes from the dressing.
    engine::Templates::add(std::string(Store::girl_player), [](engine::GameObject& root) {
        root.setTag("Player");
        for (const char* tag : {"Girl_ArmsAndLegs", "Girl_Clothes", "Girl_Braid", "Girl_Cap1",
                                "Girl_Cap2", "Girl_Racket"}) {
            auto& part = engine::GameObject::create(tag, &root);
            part.setTag(tag);
            part.addComponent<engine::MeshRenderer>(engine::Material::make({1, 1, 1, 1}));
            // Starts hidden while the dress asks for this cap, so the set-up has to switch parts
            // on as well as off.
            if (std::string_view(tag) == "Girl_Cap1") part.setActive(false);
        }
    });
    loadResources(kGrassTour);
    EXPECT_FALSE(GameControl::isBoyPlaying);
    engine::GameObject* player = GameControl::objectPlayer.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name(), "player_girl_prefab(Clone)");
    EXPECT_EQ(textureOf(taggedPart(player, "Girl_ArmsAndLegs")),
              "Texture/girlTexture/armAndLegs_huang");
    EXPECT_EQ(textureOf(taggedPart(player, "Girl_Clothes")), "Texture/girlTexture/clothes_n10");
    EXPECT_EQ(textureOf(taggedPart(player, "Girl_Braid")), "Texture/girlTexture/hair_hair1");
    EXPECT_TRUE(taggedPart(player, "Girl_Cap1")->activeSelf());
    EXPECT_EQ(textureOf(taggedPart(player, "Girl_Cap1")), "Texture/Cap/CAP4");
    EXPECT_FALSE(taggedPart(player, "Girl_Cap2")->activeSelf());
    // The model has no face part: it is skipped, and the racket after it is still dressed.
    EXPECT_EQ(textureOf(taggedPart(player, "Girl_Racket")), "Texture/Racket/6");

    engine::GameObject* opponent = GameControl::objectAIplayer.get();
    ASSERT_NE(opponent, nullptr);
    // Clothes 1 in the opponent's dress gives clothes_n2, and both of its cap slots are -1.
    EXPECT_EQ(textureOf(taggedPart(opponent, "AI_Girl_Clothes")), "Texture/girlTexture/clothes_n2");
    EXPECT_FALSE(taggedPart(opponent, "AI_Girl_Cap1")->activeSelf());
    EXPECT_FALSE(taggedPart(opponent, "AI_Girl_Cap2")->activeSelf());
    EXPECT_EQ(textureOf(taggedPart(opponent, "AI_Girl_Face")), "Texture/girlTexture/face_girl1");
}

// The expected textures of the two surfaces for a tour; the "scene" names mean that the surface
// keeps what it had.
struct LookCase {
    int tour;
    const char* inner;
    const char* outer;
};

class CourtLook : public CourtSetupTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CourtLook, TakesTheToursColourOnHardCourtsOnly) {
    const LookCase& c = GetParam();
    // LoadResources() is not called here; the component finds the stored tour by itself.
    storeQuickPlay(c.tour);
    auto& inner = engine::GameObject::create("Court1");
    // Both surfaces begin with a texture of their own, so a court that must not be recoloured can
    // be told from one that was.
    inner.addComponent<engine::MeshRenderer>(
        engine::Material::make({1, 1, 1, 1}, engine::Texture::load("scene inner")));
    auto& outer = engine::GameObject::create("OutCourt");
    outer.addComponent<engine::MeshRenderer>(
        engine::Material::make({1, 1, 1, 1}, engine::Texture::load("scene outer")));
    auto& look = engine::GameObject::create("Courts").addComponent<CourtsApearance>();
    look.Court1 = engine::Ref<engine::GameObject>(&inner);
    look.OutCourt = engine::Ref<engine::GameObject>(&outer);
    // The order matters, since a colour is picked by its place in the list: the second hard tour
    // expects B and tour 12 expects C. Inner and outer lists are filled in step so that both
    // surfaces get the same letter.
    for (const char* colour : {"A", "B", "C", "D", "E"}) {
        look.insdiehard.push_back(engine::Texture::load(std::string("in ") + colour));
        look.outsidehard.push_back(engine::Texture::load(std::string("out ") + colour));
    }
    // The references and both lists are filled before this frame, in which the component applies
    // the colours.
    frame();
    EXPECT_EQ(textureOf(&inner), c.inner);
    EXPECT_EQ(textureOf(&outer), c.outer);
}

// Three hard tours take three different colours, while grass and clay leave both surfaces
// untouched.
INSTANTIATE_TEST_SUITE_P(ByTour, CourtLook,
                         ::testing::Values(LookCase{kHardTour, "in E", "out E"},
                                           LookCase{kSecondHardTour, "in B", "out B"},
                                           LookCase{12, "in C", "out C"},
                                           LookCase{kGrassTour, "scene inner", "scene outer"},
                                           LookCase{kClayTour, "scene inner", "scene outer"}));

}  // namespace
}  // namespace flow_test
