#pragma once

#include <optional>
#include <string_view>

// Handles on the app's native side as the bridge holds them. The platform keeps the activity
// itself (engine::NativeBridge); a handle only records whether the bridge has taken hold of
// it, and every call through a set handle reaches whatever activity the platform has now.
class NativeObjectHandle {
public:
    NativeObjectHandle() = default;

    explicit operator bool() const { return set_; }
    void reset() { set_ = false; }

    void call(std::string_view method, std::optional<int> arg = {}) const;
    bool callBool(std::string_view method, bool fallback) const;
    int callInt(std::string_view method, int fallback) const;

private:
    friend class NativeClassHandle;
    explicit NativeObjectHandle(bool set) : set_(set) {}
    bool set_ = false;
};

// The native side's class, whose static field "currentActivity" holds the running activity.
class NativeClassHandle {
public:
    NativeClassHandle() = default;
    // The platform's class when it has an activity attached; an empty handle otherwise.
    static NativeClassHandle platform();

    explicit operator bool() const { return set_; }
    void reset() { set_ = false; }

    // Only "currentActivity" exists; it reads empty while the platform has no activity.
    NativeObjectHandle getStatic(std::string_view field) const;

private:
    explicit NativeClassHandle(bool set) : set_(set) {}
    bool set_ = false;
};
