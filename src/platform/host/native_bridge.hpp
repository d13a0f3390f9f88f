#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's native side, as the game calls it: a method by name with one int argument or none,
// returning nothing, a bool or an int.
class NativeActivity {
public:
    virtual ~NativeActivity() = default;
    virtual void call(std::string_view method, std::optional<int> arg) = 0;
    virtual bool callBool(std::string_view method, std::optional<int> arg) = 0;
    virtual int callInt(std::string_view method, std::optional<int> arg) = 0;
};

// The bridge to the native side. No activity is attached by default: every call is skipped and
// each query answers its fallback.
class NativeBridge {
public:
    static NativeActivity* currentActivity();
    static void attach(std::shared_ptr<NativeActivity> activity);

    static void call(std::string_view method, std::optional<int> arg = {});
    static bool callBool(std::string_view method, bool fallback, std::optional<int> arg = {});
    static int callInt(std::string_view method, int fallback, std::optional<int> arg = {});

    // Calls from the native side into the game: a method on an object by name. Only the pairs
    // the game accepts get through; they are queued, from any thread, and delivered on the main
    // thread at the start of the next frame.
    static void accept(std::string object, std::string method);
    static bool post(std::string_view object, std::string_view method, std::string_view arg = "");
    static void deliverQueued();
};

// The application around the game.
class Application {
public:
    static void openURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();
    static void quit();
    static bool quitRequested();
    static void clearQuit();
};

}  // namespace engine
