/*
 * Plays a quick match per court on an offscreen backend and checks the colours drawn under known
 * world points. playIntro saves the settings and runs the engine until the camera follows the
 * player; the test then draws, copies the frame into image_ and reads it through pixel and best,
 * which project with the main camera. No frame may run between the draw and the reads, or the
 * camera and the players would no longer match the picture. Colours are compared by hue and
 * contrast, since lighting changes their strength.
 */
#ifdef TENNIS_HAVE_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/models/ball.hpp"
#include "content/models/court_dimensions.hpp"
#include "content/textures/dress_looks.hpp"
#include "content/textures/textures.hpp"
#include "content_fixture.hpp"
#include "data/game_data.hpp"
#include "data/store.hpp"
#include "match/game_control.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "match/main_camera.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/screen/camera.hpp"
#include "screens/menu/ui_loading.hpp"
#include "support/gl_driver_leaks.hpp"

namespace {

using engine::Color32;
using engine::Image;
using namespace content::court;

struct ShotCase {
    const char* name;
    int tour;
    bool man;
    int clothes;   // the player's clothes texture
    int opponent;  // chosen for an outfit that stands out from the court
    // The picture whose mean colour the drawn court surface must match in hue.
    std::string_view insideTexture;
};

glm::vec3 rgbOf(Color32 c) {
    return {c.r, c.g, c.b};
}

glm::vec3 meanOf(const Image& image) {
    glm::vec3 sum(0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            sum += rgbOf(image.at(x, y));
    return sum / static_cast<float>(image.width * image.height);
}

// Whether a drawn colour is the picture's colour under some light: each channel scaled alike,
// give or take.
bool sameHue(glm::vec3 drawn, glm::vec3 picture) {
    // The added 8 tames dark channels: 4 drawn over 0 gives 12 / 8 = 1.5 instead of a division by
    // zero.
    const glm::vec3 ratio = (drawn + 8.0f) / (picture + 8.0f);
    const float lo = std::min({ratio.r, ratio.g, ratio.b});
    const float hi = std::max({ratio.r, ratio.g, ratio.b});
    // Half light on (200, 100, 50) draws (100, 50, 25), with ratios of about 0.52, 0.54 and 0.57
    // that pass; (100, 100, 50) gives 0.52, 1 and 1, whose spread of 1.9 fails.
    return lo > 0.35f && hi < 2.0f && hi / lo < 1.45f;
}

class MatchScreenshotTest : public ContentTest, public testing::WithParamInterface<ShotCase> {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.width = 800;
        options.height = 480;
        options.maxFramesPerSecond = 0;
        options.vsync = false;
        backend_ = engine::SdlBackend::create(options);
        ASSERT_TRUE(backend_) << "no offscreen GLES 3 context; see the log above";
        testing_support::keepGlDriverLoaded();
    }
    void TearDown() override {
        // The backend goes before the engine fixture it was created on top of, the reverse of
        // SetUp.
        backend_.reset();
        ContentTest::TearDown();
    }

    // Quick play through the loading scene, run until the camera has taken its play pose.
    void playIntro(const ShotCase& c) {
        GameRule::SaveGameMode(GameRule::GameMode::QUICK_PLAYER);
        GameData::saveHasTrainning(true);
        GameData::saveWorldTourMode(c.tour);
        GameData::saveFirstServePlayer(1);
        GameData::saveIsBoyPlaying(c.man ? 1 : -1);
        GameData::saveCurrentAIDressNumber(c.opponent);
        if (c.man) {
            GameData::ManDress dress = GameData::PLAYER_DEFAULT_DRESS;
            dress[1] = c.clothes;
            GameData::saveBoyPlayerCurrentDress(dress);
        } else {
            GameData::GirlDress dress = GameData::PLAYER_GIRL_DRESS_DEFAULT_VALUE;
            dress[1] = c.clothes;
            GameData::saveGirlPlayerCurrentDress(dress);
        }
        GameControl::LoadCurrentApplication(UI_Loading::LoadScene::hardcourt);
        // The loading scene, the match, its 1 s wait and 4 s intro, and a second of play.
        const double until = 7;
        // The frame cap ends the loop if the clock stalls; the checks below then report where the
        // match got stuck.
        for (int i = 0; i < 2000 && engine::Time::time() < until; ++i)
            frames(1);
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "hardcourt");
        ASSERT_EQ(MainCamera::main_carema_state,
                  MainCamera::mainCameraState::CAMERA_STATE_START_FOLLOW_PLAYER);
    }

    // The drawn pixel under a world point, and the one of a 3 × 3 block round it that scores
    // highest by `score`.
    Color32 pixel(const glm::vec3& world) const {
        const glm::vec3 s = camera()->worldToScreenPoint(world);
        // Screen y counts up from the bottom and image rows down from the top: in a picture 480
        // high, y 100.4 is read from row 480 - 1 - 100 = 379.
        return image_.at(static_cast<int>(s.x), image_.height - 1 - static_cast<int>(s.y));
    }
    template <class Score>
    Color32 best(const glm::vec3& world, Score score) const {
        const glm::vec3 s = camera()->worldToScreenPoint(world);
        // Starting from the centre pixel, a neighbour wins only by a strictly higher score. Thin
        // things such as lines and the tape may miss the exact pixel by rounding.
        Color32 top = pixel(world);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                Color32 c = image_.at(static_cast<int>(s.x) + dx,
                                      image_.height - 1 - static_cast<int>(s.y) + dy);
                if (score(c) > score(top)) top = c;
            }
        return top;
    }
    bool onScreen(const glm::vec3& world) const {
        const glm::vec3 s = camera()->worldToScreenPoint(world);
        // The margin of one pixel keeps the 3 × 3 block of best inside the image, and z above 0
        // rejects points behind the camera.
        return s.z > 0 && s.x >= 1 && s.y >= 1 && s.x < image_.width - 1 && s.y < image_.height - 1;
    }
    static engine::Camera* camera() { return engine::Camera::main(); }

    std::unique_ptr<engine::SdlBackend> backend_;
    Image image_;
};

TEST_P(MatchScreenshotTest, ShowsTheCourtTheNetBothPlayersAndTheBallFromThePlayPose) {
    const ShotCase& c = GetParam();
    playIntro(c);
    backend_->draw();
    image_ = backend_->readPixels();
    const std::filesystem::path folder = std::filesystem::path(TENNIS_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    // Saved before the colour checks, so that a failing run still leaves its picture behind.
    EXPECT_TRUE(backend_->saveScreenshot(folder / (std::string("match_") + c.name + ".png")));
    ASSERT_NE(camera(), nullptr);

    // The court's own surface in the player's service box, and its white service line.
    const glm::vec3 box{(kCentreX + kRightSinglesX) / 2, kGroundY,
                        (kNetZ + kPlayerServiceLineZ) / 2};
    ASSERT_TRUE(onScreen(box));
    const glm::vec3 surface = rgbOf(pixel(box));
    const glm::vec3 picture = meanOf(*engine::TextureLibrary::image(std::string(c.insideTexture)));
    EXPECT_TRUE(sameHue(surface, picture))
        << glm::length(surface) << " vs " << glm::length(picture);
    // The lowest channel counts, so only a pale, near-white pixel scores high: (255, 255, 0)
    // scores 0.
    auto brightness = [](Color32 p) { return std::min({p.r, p.g, p.b}); };
    const Color32 line = best({kCentreX - 2, kGroundY, kPlayerServiceLineZ}, brightness);
    EXPECT_GT(brightness(line), 170);
    // The line must also stand out from its court: a surface whose lowest channel is 150 asks for
    // more than 190.
    EXPECT_GT(brightness(line), std::min({surface.r, surface.g, surface.b}) + 40);

    // The net: its white tape, and its cords darkening the court seen through them.
    const float x = kCentreX + 3;
    const Color32 tape = best({x, kGroundY + netHeightAt(x) - 0.025f, kNetZ}, brightness);
    EXPECT_GT(brightness(tape), 150);
    auto luminance = [](glm::vec3 v) { return v.r + v.g + v.b; };
    const glm::vec3 throughNet = rgbOf(pixel({x, kGroundY + 0.45f, kNetZ}));
    // The open sample lies on the player's side of the net, where no cord covers it; a sum of 400
    // there asks for less than 360 through the net.
    const glm::vec3 open = rgbOf(pixel({x, kGroundY, kNetZ + 1.5f}));
    EXPECT_LT(luminance(throughNet), 0.9f * luminance(open));

    // Both players, each in his own shirt.
    auto shirt = [&](engine::GameObject* model, int clothes) {
        SCOPED_TRACE(model->name());
        const glm::vec3 chest = model->transform().position() + glm::vec3(0, 1.25f, 0);
        ASSERT_TRUE(onScreen(chest));
        const glm::vec3 drawn = rgbOf(pixel(chest));
        // The man flag picks the table for both shirts, as the opponent comes from the matching
        // list.
        const glm::vec3 cloth = rgbOf(c.man ? content::looks::manClothes[clothes].body
                                            : content::looks::girlClothes[clothes].body);
        EXPECT_TRUE(sameHue(drawn, cloth)) << drawn.r << "," << drawn.g << "," << drawn.b;
        const glm::vec3 beside =
            rgbOf(pixel(model->transform().position() + glm::vec3(1.2f, 0, 0)));
        // A missing player would leave the court's colour at the chest, so the shirt must differ
        // clearly from the ground beside the model.
        EXPECT_GT(glm::length(drawn - beside), 40);
    };
    ASSERT_TRUE(GameControl::objectPlayer);
    ASSERT_TRUE(GameControl::objectAIplayer);
    shirt(GameControl::objectPlayer.get(), c.clothes);
    const auto opponentClothes =
        c.man ? Store::AI_Body_limb[c.opponent][1] : Store::AI_girl_limb[c.opponent][1];
    shirt(GameControl::objectAIplayer.get(), opponentClothes);

    // The match ball, yellow on the court in front of the player.
    engine::GameObject* ball = engine::GameObject::findWithTag(content::kBallTag);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(onScreen(ball->transform().position()));
    // White scores 0 and (220, 230, 60) scores 160, so a white line near the ball cannot pass for
    // it.
    auto yellow = [](Color32 p) { return std::min(p.r, p.g) - p.b; };
    EXPECT_GT(yellow(best(ball->transform().position(), yellow)), 50);
}

// The generated names become parts of the test names, so each must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryCourt, MatchScreenshotTest,
                         testing::Values(
                             // Quick play's hard court (tour 0, colour E) with the man in the red
                             // vest against a green polo.
                             ShotCase{"hard", 0, true, 3, 4, Store::court_texture1[4]},
                             ShotCase{"grass", 7, false, 7, 19, content::kGrassTexture},
                             ShotCase{"clay", 3, true, 1, 14, content::kClayTexture},
                             // The second hard court of tour 1, in colour B.
                             ShotCase{"us_hard", 1, false, 7, 1, Store::court_texture1[1]}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
