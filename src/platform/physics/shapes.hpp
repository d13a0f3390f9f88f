#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <variant>
#include <vector>

// World-space collision shapes and the moving-sphere queries against them. Pure geometry in
// double precision, so contacts far from the origin keep sub-millimetre accuracy.
namespace engine::collide {

using Vec = glm::dvec3;

struct Sphere {
    Vec centre{0};
    double radius = 0;
};

// An oriented box; a half size of zero along an axis makes a flat rectangle.
struct Box {
    Vec centre{0};
    glm::dmat3 axes{1};  // columns: the box's unit axes in world space
    Vec half{0};
};

// The solid side of an infinite plane lies behind its normal.
struct HalfSpace {
    Vec point{0};
    Vec normal{0, 1, 0};
};

// Several boxes that act as one shape, such as a flat outline stepped from rectangles: the
// nearest part measures it and the earliest part struck is where a sweep meets it. Without
// parts it is nowhere.
struct Boxes {
    std::vector<Box> parts;
};

using Shape = std::variant<Sphere, Box, HalfSpace, Boxes>;

// Where a moving sphere first touches a shape: the time along its motion, the touching point
// on the shape's surface and the surface normal there, pointing towards the sphere.
struct Hit {
    double time = 0;
    Vec point{0};
    Vec normal{0, 1, 0};
};

// The nearest surface point of a shape to a point, the outward normal there and the distance
// to it, negative when the point lies inside.
struct Separation {
    double distance = 0;
    Vec point{0};
    Vec normal{0, 1, 0};
};

// A sphere closer than this to a surface counts as touching it.
inline constexpr double kTouchDistance = 2e-4;

Separation separation(const Vec& point, const Shape& shape);

// The first contact of a sphere of `radius` moving from `origin` at constant `velocity` for up
// to `maxTime`. A sphere already touching and moving inwards hits at time 0; one touching and
// moving apart or along the surface does not hit. A zero radius makes this a ray cast.
std::optional<Hit> sweepSphere(const Vec& origin, double radius, const Vec& velocity,
                               double maxTime, const Shape& shape);

}  // namespace engine::collide
