#include <atomic>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/host/native_bridge.hpp"

namespace engine {
namespace {

std::vector<std::string>& openedList() {
    static std::vector<std::string> urls;
    return urls;
}

std::atomic<bool> quitFlag{false};

}  // namespace

// On the desktop no browser is launched: the address is logged and kept for tests to read.
void Application::openURL(std::string_view url) {
    Log::debug("Application: open URL " + std::string(url));
    openedList().emplace_back(url);
}

const std::vector<std::string>& Application::openedURLs() {
    return openedList();
}

void Application::quit() {
    Log::debug("Application: quit requested");
    quitFlag = true;
}

bool Application::quitRequested() {
    return quitFlag;
}

void Application::clearQuit() {
    quitFlag = false;
}

}  // namespace engine
