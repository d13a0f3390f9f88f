/*
 * Builds a small interactive screen for trying the widgets: a button with a click counter and two
 * sliding switches. Registration binds six texture keys to functions that draw the pictures, then
 * adds the scene builder, which asks for the pictures by the same keys. The builder creates the
 * widgets and stores references to them in WidgetTestPanel. From then on the panel drives the
 * screen: start initialises the switches and the counter, and update polls the button.
 */
#include "content/scenes/widget_test_scene.hpp"

#include <string>

#include "content/services/service_templates.hpp"
#include "data/game_data.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/render/image.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen_texture.hpp"
#include "platform/screen/text_label.hpp"
#include "services/audio_controller_ui.hpp"
#include "widgets/font_select.hpp"
#include "widgets/gui_testure_scale.hpp"
#include "widgets/my_button.hpp"
#include "widgets/ui_move_the_button.hpp"

namespace content {
namespace {

// These are lookup keys for pictures drawn in code by registerTextures. A key used in the scene
// needs a matching entry there.
constexpr const char* kButtonTexture = "Texture/WidgetTest/button";
constexpr const char* kButtonPressedTexture = "Texture/WidgetTest/button_pressed";
constexpr const char* kTrackTexture = "Texture/WidgetTest/track";
constexpr const char* kKnobTexture = "Texture/WidgetTest/knob";
constexpr const char* kOnTexture = "Texture/WidgetTest/on";
constexpr const char* kOffTexture = "Texture/WidgetTest/off";

// Counts the button's clicks on its label and sets the switches up as the settings screen does
// when it is shown.
class WidgetTestPanel final : public engine::Component {
public:
    // buildScene fills these references after adding the panel, and each is tested before it is
    // used.
    engine::Ref<MyButton> button;
    engine::Ref<FontSelect> clicksText;
    engine::Ref<UI_MoveTheButton> musicSwitch;
    engine::Ref<UI_MoveTheButton> soundSwitch;
    int clicks = 0;

    void start() override {
        // addSwitch sets a switch's type and pictures after adding its component, so Init is left
        // until here, when they are in place.
        for (auto* s : {musicSwitch.get(), soundSwitch.get()})
            if (s) s->Init();
        // The instance is tested first, so a scene without a sound player skips the call; so does
        // a stored music setting that is off.
        if (AudioControllerUI::instance && GameData::readMusic())
            AudioControllerUI::instance->PlaySound(AudioNameUI::MainMenu);
        // Puts "Clicks: 0" on the label before the first click.
        showClicks();
    }

    void update() override {
        if (!button || !button->isClicked) return;
        // The flag is cleared by its reader, here. While it stayed set, each update would count
        // the same click again.
        button->isClicked = false;
        ++clicks;
        showClicks();
    }

private:
    void showClicks() {
        if (clicksText) clicksText->setText("Clicks: " + std::to_string(clicks));
    }
};

void registerTextures() {
    using engine::Image;
    // The generators ignore the path they are passed, since each key has its own. Both button
    // pictures are 200 x 70, the size of the button's inset in buildScene, so swapping them on a
    // press keeps the shape.
    engine::TextureLibrary::add(kButtonTexture, [](const std::string&) {
        return Image::panel({40, 90, 200, 255}, {230, 230, 255, 255}, 200, 70, 4, 14);
    });
    engine::TextureLibrary::add(kButtonPressedTexture, [](const std::string&) {
        return Image::panel({240, 140, 30, 255}, {255, 240, 200, 255}, 200, 70, 4, 14);
    });
    engine::TextureLibrary::add(kTrackTexture, [](const std::string&) {
        return Image::panel({70, 70, 80, 255}, {200, 200, 210, 255}, 180, 56, 3, 26);
    });
    engine::TextureLibrary::add(kKnobTexture, [](const std::string&) {
        return Image::panel({245, 245, 245, 255}, {120, 120, 130, 255}, 40, 50, 3, 12);
    });
    engine::TextureLibrary::add(kOnTexture, [](const std::string&) {
        return Image::text("ON", 40, {90, 230, 90, 255});
    });
    engine::TextureLibrary::add(kOffTexture, [](const std::string&) {
        return Image::text("OFF", 40, {240, 90, 90, 255});
    });
}

// A screen texture laid out for the 800 x 480 reference; `scaled` ones get GUITestureScale.
engine::ScreenTexture& addPicture(engine::GameObject* parent, std::string name, glm::vec3 place,
                                  const char* texture, engine::Rect inset, bool scaled = true) {
    engine::GameObject& object = engine::GameObject::create(std::move(name), parent);
    object.transform().setPosition(place);
    // With a zero scale the size comes from the pixel inset alone.
    object.transform().setLocalScale({0, 0, 0});
    auto& picture = object.addComponent<engine::ScreenTexture>();
    picture.setTexture(texture);
    picture.setPixelInset(inset);
    if (scaled) object.addComponent<GUITestureScale>();
    return picture;
}

// The place is the middle of the text's left edge, so the click counter grows to the right as it
// gains digits and its start does not shift.
engine::TextLabel& addLabel(engine::GameObject* parent, std::string name, glm::vec3 place,
                            std::string text, int size) {
    engine::GameObject& object = engine::GameObject::create(std::move(name), parent);
    object.transform().setPosition(place);
    auto& label = object.addComponent<engine::TextLabel>();
    label.setText(std::move(text));
    label.setFontSize(size);
    label.setAnchor(engine::TextAnchor::MiddleLeft);
    return label;
}

// `y` is the track's bottom edge as a fraction of the screen height. The z values 1, 2 and 3 layer
// the track, the words and the knob. The knob's extra 0.006 centres it: on a 480-pixel screen that
// is about 3 pixels, half the difference between the 56-pixel track and the 50-pixel knob.
UI_MoveTheButton& addSwitch(engine::GameObject* parent, std::string name, float y,
                            UI_MoveTheButton::buttonType type) {
    engine::GameObject& root = engine::GameObject::create(std::move(name), parent);
    auto& slide = root.addComponent<UI_MoveTheButton>();
    slide.currentType = type;
    slide.inputEnable = true;
    slide.guiMyButton = engine::Ref<engine::ScreenTexture>(
        addPicture(&root, "track", {0.64f, y, 1}, kTrackTexture, {0, 0, 180, 56}));
    slide.guiOn = engine::Ref<engine::ScreenTexture>(
        addPicture(&root, "on", {0.665f, y + 0.02f, 2}, kOnTexture, {0, 0, 80, 40}));
    slide.guiOff = engine::Ref<engine::ScreenTexture>(
        addPicture(&root, "off", {0.735f, y + 0.02f, 2}, kOffTexture, {0, 0, 88, 40}));
    // The knob's x is read from the switch component, which therefore has to be added before this
    // picture.
    slide.guiTextureDes = engine::Ref<engine::ScreenTexture>(
        addPicture(&root, "knob", {slide.minXvalue, y + 0.006f, 3}, kKnobTexture, {0, 0, 40, 50}));
    return slide;
}

void buildScene() {
    engine::GameObject& cameraObject = engine::GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<engine::Camera>().setBackgroundColor({0.12f, 0.16f, 0.24f, 1});

    engine::GameObject& root = engine::GameObject::create("WidgetTest");
    auto& panel = root.addComponent<WidgetTestPanel>();

    addLabel(&root, "title", {0.08f, 0.88f, 1}, "Screen toolkit", 30);

    // Built without addPicture, so this object carries MyButton and gets no GUITestureScale from
    // this code.
    engine::GameObject& buttonObject = engine::GameObject::create("TestButton", &root);
    buttonObject.transform().setPosition({0.1f, 0.55f, 1});
    buttonObject.transform().setLocalScale({0, 0, 0});
    auto& face = buttonObject.addComponent<engine::ScreenTexture>();
    face.setTexture(kButtonTexture);
    face.setPixelInset({0, 0, 200, 70});
    auto& button = buttonObject.addComponent<MyButton>();
    button.activedTexture = engine::Texture(kButtonPressedTexture);
    button.offset = 4;
    panel.button = engine::Ref<MyButton>(button);

    // The label starts without text; the panel writes the count through the FontSelect added to
    // the same object.
    auto& clicks = addLabel(&root, "clicks", {0.1f, 0.45f, 1}, "", 22);
    auto& clicksText = clicks.gameObject().addComponent<FontSelect>();
    clicksText.isSetColer = true;
    clicksText.fontColor = {1, 0.9f, 0.4f, 1};
    panel.clicksText = engine::Ref<FontSelect>(clicksText);

    addLabel(&root, "musicLabel", {0.45f, 0.62f, 1}, "Music", 24);
    panel.musicSwitch = engine::Ref<UI_MoveTheButton>(
        addSwitch(&root, "MusicSwitch", 0.56f, UI_MoveTheButton::buttonType::TheMusic));
    addLabel(&root, "soundLabel", {0.45f, 0.36f, 1}, "Sound", 24);
    panel.soundSwitch = engine::Ref<UI_MoveTheButton>(
        addSwitch(&root, "SoundSwitch", 0.30f, UI_MoveTheButton::buttonType::TheSound));

    engine::Templates::instantiate(kMenuSoundPlayerTemplate);
}

}  // namespace

// Both registrations have to be done before the scene is loaded, because buildScene looks its
// pictures up by key.
void registerWidgetTestScene() {
    registerTextures();
    engine::SceneManager::add(kWidgetTestScene, buildScene);
}

}  // namespace content
