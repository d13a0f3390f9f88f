/*
 * Measures how far a point lies from a shape and when a moving sphere first meets it. The public
 * functions dispatch on the shape's variant. A sweep first takes the separation at the start,
 * which settles spheres already in touch, and only then solves for an entry from outside; lists of
 * boxes repeat this for each part that the motion may reach. Nothing is kept between calls, and
 * times are in the unit the velocity is given per.
 */
#include "platform/physics/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::collide {
namespace {

// Compared with lengths in one place and squared speeds in others; as a squared speed it stands
// for a speed of 1e-6.
constexpr double kTiny = 1e-12;

// The fallback avoids a division by zero when two points coincide.
Vec normalizedOr(const Vec& v, const Vec& fallback) {
    double len = glm::length(v);
    return len > kTiny ? v / len : fallback;
}

// Zero counts as positive, so a point at a box's centre still gets a normal.
double signOf(double v) {
    return v < 0 ? -1.0 : 1.0;
}

// The earlier non-negative root of a·t² + 2·b·t + c = 0 for a start outside (c ≥ 0) and an
// approach (b < 0); none otherwise.
std::optional<double> entryTime(double a, double b, double c) {
    // With `b` as half the linear coefficient, the usual factors of 2 and 4 drop out. A start 5
    // away from a reach of 1, closing at 2, has a = 4, b = -10, c = 24: the discriminant is 4 and
    // the time (10 - 2) / 4 = 2.
    if (a <= kTiny || c < 0 || b >= 0) return std::nullopt;
    double disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    return (-b - std::sqrt(disc)) / a;
}

Separation separate(const Vec& p, const Sphere& s) {
    Vec n = normalizedOr(p - s.centre, Vec(0, 1, 0));
    return {glm::length(p - s.centre) - s.radius, s.centre + n * s.radius, n};
}

Separation separate(const Vec& p, const Box& b) {
    // The axes are orthonormal, so the transpose is the inverse rotation. Clamping then gives the
    // nearest point of the box, and an unchanged point lies inside or on the surface.
    Vec local = glm::transpose(b.axes) * (p - b.centre);
    Vec clamped = glm::clamp(local, -b.half, b.half);
    if (clamped != local) {
        Vec out = local - clamped;
        Vec n = b.axes * normalizedOr(out, Vec(0, 1, 0));
        return {glm::length(out), b.centre + b.axes * clamped, n};
    }
    // Inside: leave through the nearest face.
    int axis = 0;
    // With half sizes (2, 1, 3), the local point (1.5, 0, 0) has depths 0.5, 1 and 3, so it leaves
    // through +x with distance -0.5. On a tie the lower axis wins.
    double depth = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) {
        double d = b.half[i] - std::abs(local[i]);
        if (d < depth) {
            depth = d;
            axis = i;
        }
    }
    Vec surface = local;
    surface[axis] = signOf(local[axis]) * b.half[axis];
    Vec n(0);
    n[axis] = signOf(local[axis]);
    return {-depth, b.centre + b.axes * surface, b.axes * n};
}

Separation separate(const Vec& p, const HalfSpace& h) {
    double d = glm::dot(p - h.point, h.normal);
    return {d, p - h.normal * d, h.normal};
}

std::optional<Hit> sweep(const Vec& o, double r, const Vec& v, const Sphere& s) {
    Vec m = o - s.centre;
    // The moving sphere shrinks to a point and the target grows by its radius. The reported point
    // still uses the target's own radius, so it lies on the real surface.
    double reach = s.radius + r;
    auto t = entryTime(glm::dot(v, v), glm::dot(m, v), glm::dot(m, m) - reach * reach);
    if (!t) return std::nullopt;
    Vec n = normalizedOr(o + v * *t - s.centre, Vec(0, 1, 0));
    return Hit{*t, s.centre + n * s.radius, n};
}

std::optional<Hit> sweep(const Vec& o, double r, const Vec& v, const HalfSpace& h) {
    double approach = glm::dot(v, h.normal);
    if (approach >= 0) return std::nullopt;
    // Gap divided by closing speed: a centre 5 above the plane with radius 1, falling at 2,
    // touches at 2. A negative time means the sphere already overlaps the plane, which
    // `sweepConvex` settles beforehand.
    double t = (glm::dot(o - h.point, h.normal) - r) / -approach;
    if (t < 0) return std::nullopt;
    return Hit{t, o + v * t - h.normal * r, h.normal};
}

// The sphere against a box is a ray against the box grown by the radius: six offset faces,
// twelve edge cylinders and eight corner spheres. Each test only accepts an entry from
// outside, so the earliest of them is the true first contact.
std::optional<Hit> sweep(const Vec& worldOrigin, double r, const Vec& worldVelocity, const Box& b) {
    // In the box's own frame the faces are axis-aligned. Rotation does not change times, so only
    // the winning point and normal need turning back at the end.
    const glm::dmat3 toLocal = glm::transpose(b.axes);
    const Vec o = toLocal * (worldOrigin - b.centre);
    const Vec v = toLocal * worldVelocity;
    const Vec& h = b.half;

    double best = std::numeric_limits<double>::infinity();
    Vec bestPoint(0), bestNormal(0, 1, 0);
    auto offer = [&](double t, const Vec& point, const Vec& normal) {
        // The strict comparison keeps the first offer on a tie, so faces go before edges and edges
        // before corners.
        if (t >= 0 && t < best) {
            best = t;
            bestPoint = point;
            bestNormal = normal;
        }
    };

    for (int i = 0; i < 3; ++i) {
        for (double s : {-1.0, 1.0}) {
            // Both values are measured along the face's outward normal: a negative speed
            // approaches, and a negative gap means the centre is already past the offset face.
            double speed = s * v[i];
            double gap = s * o[i] - (h[i] + r);
            if (speed >= 0 || gap < 0) continue;
            double t = gap / -speed;
            Vec p = o + v * t;
            int j = (i + 1) % 3, k = (i + 2) % 3;
            // Beyond the real face's extent the offset plane is not part of the grown box; the
            // rounded edges and corners take over there.
            if (std::abs(p[j]) > h[j] || std::abs(p[k]) > h[k]) continue;
            Vec n(0);
            n[i] = s;
            offer(t, p - n * r, n);
        }
    }

    for (int i = 0; i < 3; ++i) {
        // An edge without length adds nothing that the corner spheres do not cover. This is the
        // case along a flat panel's thin axis.
        if (h[i] <= 0) continue;
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (double sj : {-1.0, 1.0}) {
            for (double sk : {-1.0, 1.0}) {
                double mj = o[j] - sj * h[j], mk = o[k] - sk * h[k];
                // The cylinder is solved as a circle across the edge, so motion along the edge
                // drops out. Motion purely along it gives no entry here and is left to the
                // corners.
                auto t = entryTime(v[j] * v[j] + v[k] * v[k], mj * v[j] + mk * v[k],
                                   mj * mj + mk * mk - r * r);
                if (!t) continue;
                double along = o[i] + v[i] * *t;
                if (std::abs(along) > h[i]) continue;
                Vec edge(0);
                edge[i] = along;
                edge[j] = sj * h[j];
                edge[k] = sk * h[k];
                Vec outward(0);
                outward[j] = sj;
                outward[k] = sk;
                // With a zero radius the centre meets the edge itself and the difference can
                // vanish, so the diagonal between the two faces stands in as normal.
                offer(*t, edge, normalizedOr(o + v * *t - edge, glm::normalize(outward)));
            }
        }
    }

    const double a = glm::dot(v, v);
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the signs of x, y and z: corner 5 is (1, -1, 1).
        Vec signs((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        Vec c = signs * h;
        Vec m = o - c;
        auto t = entryTime(a, glm::dot(m, v), glm::dot(m, m) - r * r);
        if (!t) continue;
        offer(*t, c, normalizedOr(o + v * *t - c, glm::normalize(signs)));
    }

    if (!std::isfinite(best)) return std::nullopt;
    return Hit{best, b.centre + b.axes * bestPoint, b.axes * bestNormal};
}

// Parts whose bounding sphere the motion never comes near are passed over.
bool mayTouch(const Box& part, const Vec& origin, double radius, const Vec& velocity,
              double maxTime) {
    const double speed2 = glm::dot(velocity, velocity);
    // The time of closest approach to the part's centre, then held within the motion. A body at
    // rest is tested where it stands.
    double t = speed2 > kTiny ? glm::dot(part.centre - origin, velocity) / speed2 : 0;
    t = std::clamp(t, 0.0, maxTime);
    // The touch distance is included so that a part which `sweepConvex` would count as touching is
    // not skipped.
    const double reach = glm::length(part.half) + radius + kTouchDistance;
    return glm::length(origin + velocity * t - part.centre) <= reach;
}

Separation separate(const Vec& p, const Boxes& boxes) {
    // An empty list keeps this infinite distance, so it never counts as near.
    Separation nearest{std::numeric_limits<double>::infinity(), p, Vec(0, 1, 0)};
    for (const Box& part : boxes.parts) {
        Separation s = separate(p, part);
        if (s.distance < nearest.distance) nearest = s;
    }
    return nearest;
}

template <class Convex>
std::optional<Hit> sweepConvex(const Vec& origin, double radius, const Vec& velocity,
                               double maxTime, const Convex& shape) {
    Separation start = separate(origin, shape);
    // A resting sphere may overlap the surface slightly, and the sweeps reject starts inside;
    // without this branch it would sink through. Ignoring outward motion lets it leave again.
    if (start.distance <= radius + kTouchDistance) {
        // Touching already: only a motion into the surface is a contact.
        if (glm::dot(velocity, start.normal) < 0) return Hit{0, start.point, start.normal};
        return std::nullopt;
    }
    std::optional<Hit> hit = sweep(origin, radius, velocity, shape);
    // The sweeps know no time limit, so a hit beyond the motion is dropped here.
    if (hit && hit->time > maxTime) return std::nullopt;
    return hit;
}

// Each part is swept on its own, so a sphere lying on one part and moving into the next is
// stopped by the next.
std::optional<Hit> sweepBoxes(const Vec& origin, double radius, const Vec& velocity, double maxTime,
                              const Boxes& boxes) {
    std::optional<Hit> first;
    for (const Box& part : boxes.parts) {
        if (!mayTouch(part, origin, radius, velocity, maxTime)) continue;
        auto hit = sweepConvex(origin, radius, velocity, maxTime, part);
        if (hit && (!first || hit->time < first->time)) first = hit;
    }
    return first;
}

}  // namespace

Separation separation(const Vec& point, const Shape& shape) {
    return std::visit([&](const auto& s) { return separate(point, s); }, shape);
}

std::optional<Hit> sweepSphere(const Vec& origin, double radius, const Vec& velocity,
                               double maxTime, const Shape& shape) {
    // Written as negations so that NaN is rejected as well; an infinite `maxTime` passes.
    if (!(maxTime >= 0) || !(radius >= 0)) return std::nullopt;
    return std::visit(
        [&](const auto& s) -> std::optional<Hit> {
            // The choice must be made at compile time, because `sweep` has no overload for
            // `Boxes`.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, Boxes>)
                return sweepBoxes(origin, radius, velocity, maxTime, s);
            else
                return sweepConvex(origin, radius, velocity, maxTime, s);
        },
        shape);
}

}  // namespace engine::collide
