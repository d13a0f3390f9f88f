/*
 * Forwards named calls to the bridge only through a set handle; an empty one drops the call or
 * answers with the caller's fallback. A class handle comes from platform(), and getStatic() on it
 * yields the object handle.
 */
#include "services/native_handle.hpp"

#include "platform/host/native_bridge.hpp"

void NativeObjectHandle::call(std::string_view method, std::optional<int> arg) const {
    if (set_) engine::NativeBridge::call(method, arg);
}

bool NativeObjectHandle::callBool(std::string_view method, bool fallback) const {
    return set_ ? engine::NativeBridge::callBool(method, fallback) : fallback;
}

int NativeObjectHandle::callInt(std::string_view method, int fallback) const {
    return set_ ? engine::NativeBridge::callInt(method, fallback) : fallback;
}

NativeClassHandle NativeClassHandle::platform() {
    return NativeClassHandle(engine::NativeBridge::currentActivity() != nullptr);
}

NativeObjectHandle NativeClassHandle::getStatic(std::string_view field) const {
    // The activity is asked for again, so a class handle taken earlier yields an empty object
    // handle once the activity has gone.
    const bool present = engine::NativeBridge::currentActivity() != nullptr;
    return NativeObjectHandle(set_ && field == "currentActivity" && present);
}
