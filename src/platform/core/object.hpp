#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything the engine owns and the game refers to: game objects and components.
// The life token expires when the engine deletes the object, which is what makes Ref weak.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t instanceId() const { return id_; }
    // Set by a destroy request; the object lives on until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    const std::shared_ptr<void>& lifeToken() const { return life_; }

protected:
    bool destroyRequested_ = false;

private:
    friend class World;
    std::shared_ptr<void> life_;
    std::uint64_t id_;
};

// A weak handle to an engine object: reads empty once the object has been deleted.
// Store these across frames; never store raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = object->lifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

// A handle of a derived type, empty when the object is not one.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine
