#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "data/global_define.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "services/audio_controller.hpp"
#include "services/audio_controller_ui.hpp"
#include "support/engine_fixture.hpp"
#include "widgets/my_button.hpp"
#include "widgets/my_button_menu.hpp"

namespace widgets_test {

// A headless engine on a screen of the test's size, with the screen metrics unmeasured, a null
// sound device and no sound player.
class WidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useScreen(800, 480);
        MyButton::idCount = 0;
        MyButton_Menu::idCount = 0;
    }
    // The screen as a fresh process meets it: the metrics get measured on first use.
    static void useScreen(int width, int height) {
        engine::Screen::set(width, height, 0);
        GlobalDefine::initPara = false;
        GlobalDefine::screenScale = {0, 0};
        GlobalDefine::screenScaleX = GlobalDefine::screenScaleY = 0;
    }

    // A screen texture at a place in viewport units, its inset laid out for 800 x 480.
    static engine::ScreenTexture& picture(const char* name, glm::vec2 place, engine::Rect inset,
                                          engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::create(name, parent);
        object.transform().setPosition({place, 1});
        object.transform().setLocalScale({0, 0, 0});
        auto& texture = object.addComponent<engine::ScreenTexture>();
        texture.setTexture("Texture/normal");
        texture.setPixelInset(inset);
        return texture;
    }

    static MyButton& button(glm::vec2 place, engine::Rect inset = {0, 0, 100, 50}) {
        auto& texture = picture("button", place, inset);
        auto& b = texture.gameObject().addComponent<MyButton>();
        b.activedTexture = engine::Texture("Texture/pressed");
        return b;
    }

    // One finger's events, each seen by the next frame.
    void down(glm::vec2 p, int finger = 0) {
        engine::InputFeed::fingerDown(finger, p);
        frames(1);
    }
    void move(glm::vec2 p, int finger = 0) {
        engine::InputFeed::fingerMove(finger, p);
        frames(1);
    }
    void up(glm::vec2 p, int finger = 0) {
        engine::InputFeed::fingerUp(finger, p);
        frames(2);  // the ended touch, then its removal
    }
    void cancel(int finger = 0) {
        engine::InputFeed::fingerCancel(finger);
        frames(2);
    }
    void tap(glm::vec2 p) {
        down(p);
        up(p);
    }

    // A source on its own object playing a 1-second clip made in code.
    static engine::Ref<engine::AudioSource> source(std::string name, bool loop = false) {
        std::vector<std::int16_t> samples(1000, 1000);
        auto clip = std::make_shared<engine::AudioClip>(name, std::move(samples), 1000, 1);
        auto& s = engine::GameObject::create(std::move(name)).addComponent<engine::AudioSource>();
        s.setClip(std::move(clip));
        s.setLoop(loop);
        return engine::Ref<engine::AudioSource>(s);
    }

    static AudioController& matchPlayer() {
        auto& p = engine::GameObject::create("match").addComponent<AudioController>();
        p.audioButtonPress = source("match.ButtonPress");
        p.audioBuyProps = source("match.BuyProps");
        return p;
    }
    static AudioControllerUI& menuPlayer(bool loopingMusic = true) {
        auto& p = engine::GameObject::create("menu").addComponent<AudioControllerUI>();
        p.audioMenu = source("menu.MainMenu", loopingMusic);
        p.audioButtonPress = source("menu.ButtonPress");
        p.audioCoin = source("menu.Coin");
        p.audioBuyProps = source("menu.BuyProps");
        p.audioBackButton = source("menu.BackButton");
        return p;
    }

    // The clips sounding now, by name, sorted.
    std::vector<std::string> sounding() const {
        std::vector<std::string> out;
        for (const auto& [id, voice] : device().voices())
            out.push_back(voice.clip);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
};

}  // namespace widgets_test
