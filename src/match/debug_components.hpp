#pragma once

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"

// Two components left in the match scene for debugging. They live in a namespace of their own
// because GoogleTest owns the global name `testing`.
namespace match_debug {

// Does nothing.
class test : public engine::Component {};

// Keeps the hard court's two coloured surfaces at hand for inspection.
class testing : public engine::Component {
public:
    engine::Ref<engine::GameObject> hd1;
    engine::Ref<engine::GameObject> hd2;

    void start() override { findCourts(); }
    void update() override { findCourts(); }

private:
    void findCourts();
};

}  // namespace match_debug
