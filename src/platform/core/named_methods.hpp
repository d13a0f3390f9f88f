#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The one optional argument of a message sent by name.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// A per-class table of methods that can be called by name: messages sent to an object and
// methods called on a component after a delay go through it.
template <class T>
class NamedMethods {
public:
    using Plain = void (T::*)();
    using WithArg = void (T::*)(const MessageArg&);
    struct Entry {
        std::string_view name;
        std::variant<Plain, WithArg> method;
    };

    NamedMethods(std::initializer_list<Entry> entries) : entries_(entries) {}

    bool call(T& self, std::string_view name, const MessageArg& arg) const {
        bool called = false;
        for (const Entry& e : entries_) {
            if (e.name != name) continue;
            if (auto plain = std::get_if<Plain>(&e.method)) {
                (self.**plain)();
            } else {
                (self.*std::get<WithArg>(e.method))(arg);
            }
            called = true;
        }
        return called;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine

// Declares a component's table of named methods inside its class body:
//   ENGINE_NAMED_METHODS(UI_Store, {"addCoins", &UI_Store::addCoins})
// A derived class lists the inherited methods it wants callable by name in its own table.
#define ENGINE_NAMED_METHODS(Class, ...)                                                  \
    bool callNamed(std::string_view name, const ::engine::MessageArg& arg) override {     \
        static const ::engine::NamedMethods<Class> table{__VA_ARGS__};                    \
        return table.call(*this, name, arg) || ::engine::Component::callNamed(name, arg); \
    }
