#include "platform/physics/physics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/registry.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace engine {
namespace {

using collide::Vec;

// A body comes to rest this far off a surface, so rounding never leaves it inside one.
constexpr double kSkin = 1e-4;
// Within this of a surface a body still counts as touching it.
constexpr double kContactSlop = 1e-3;
// Contacts one body may have in one step; a body wedged between surfaces stops there instead
// of slipping through.
constexpr int kMaxContactsPerStep = 8;
// Slower approaches than this only slide; with gravity pressing the body on, the bound rises to
// what two steps of gravity give, so a ball on the ground lies still instead of hopping.
constexpr double kMinRestSpeed = 0.01;

struct Obstacle {
    Ref<Collider> ref;
    const GameObject* object;
    collide::Shape shape;
    PhysicMaterial material;
    // A sphere around the shape, so most obstacles are passed over without a real test.
    Vec boundCentre;
    double boundRadius;
};

// A sphere round every part: about the middle of the parts' extent, out to the farthest corner.
// Without parts it is a point that no margin reaches.
void boundBoxes(const collide::Boxes& boxes, Vec& centre, double& radius) {
    if (boxes.parts.empty()) {
        centre = Vec(0);
        radius = -std::numeric_limits<double>::infinity();
        return;
    }
    Vec lo(std::numeric_limits<double>::infinity()), hi(-lo);
    for (const collide::Box& part : boxes.parts) {
        const double reach = glm::length(part.half);
        lo = glm::min(lo, part.centre - reach);
        hi = glm::max(hi, part.centre + reach);
    }
    centre = (lo + hi) / 2.0;
    radius = 0;
    for (const collide::Box& part : boxes.parts)
        radius = std::max(radius, glm::length(part.centre - centre) + glm::length(part.half));
}

Obstacle makeObstacle(const Ref<Collider>& ref, Collider& collider) {
    Obstacle o{ref,
               &collider.gameObject(),
               collider.worldShape(),
               collider.material(),
               Vec(0),
               std::numeric_limits<double>::infinity()};
    if (const auto* s = std::get_if<collide::Sphere>(&o.shape)) {
        o.boundCentre = s->centre;
        o.boundRadius = s->radius;
    } else if (const auto* b = std::get_if<collide::Box>(&o.shape)) {
        o.boundCentre = b->centre;
        o.boundRadius = glm::length(b->half);
    } else if (const auto* parts = std::get_if<collide::Boxes>(&o.shape)) {
        boundBoxes(*parts, o.boundCentre, o.boundRadius);
    }
    return o;
}

// Whether a sphere moving along a segment can come within `margin` of the obstacle.
bool mayReach(const Obstacle& o, const Vec& from, const Vec& motion, double margin) {
    if (o.boundRadius == std::numeric_limits<double>::infinity()) return true;
    double along = glm::dot(motion, motion);
    double t = along > 0 ? std::clamp(glm::dot(o.boundCentre - from, motion) / along, 0.0, 1.0) : 0;
    return glm::length(from + motion * t - o.boundCentre) <= o.boundRadius + margin;
}

struct Contact {
    Ref<Rigidbody> body;
    Ref<Collider> bodyShape;
    Ref<Collider> other;
    glm::vec3 point;
    glm::vec3 normal;
    glm::vec3 velocityBefore;
};

bool finite(const Vec& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class T>
void dropExpired(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

// A collider on a moving body's object is that body's shape, not an obstacle.
bool isObstacle(Collider& collider) {
    if (!collider.isActiveAndEnabled()) return false;
    Rigidbody* body = collider.attachedRigidbody();
    return !body || body->isKinematic() || !body->isActiveAndEnabled();
}

std::vector<Obstacle> gatherObstacles() {
    std::vector<Obstacle> out;
    for (const Ref<Collider>& ref : physics_registry::colliders()) {
        Collider* c = ref.get();
        if (!c || !isObstacle(*c)) continue;
        out.push_back(makeObstacle(ref, *c));
    }
    return out;
}

struct Touch {
    const Obstacle* obstacle;
    Vec point, normal, velocityBefore;
};

// Moves a sphere out of any obstacle it was put into, along the shortest way out; each such
// obstacle is touched from then on.
void pushOut(Vec& centre, double radius, const Vec& velocity,
             const std::vector<const Obstacle*>& obstacles, std::vector<Touch>& touches) {
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (const Obstacle* o : obstacles) {
            collide::Separation s = collide::separation(centre, o->shape);
            if (s.distance >= radius) continue;
            centre = s.point + s.normal * (radius + kSkin);
            touches.push_back({o, s.point, s.normal, velocity});
            moved = true;
        }
        if (!moved) return;
    }
}

void removeInward(Vec& v, const Vec& normal) {
    double into = glm::dot(v, normal);
    if (into < 0) v -= into * normal;
}

void deliver(const Ref<GameObject>& target, const Collision& collision) {
    if (!target) return;
    std::vector<Ref<Component>> receivers;
    receivers.reserve(target->components().size());
    for (const auto& c : target->components())
        receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers)
        if (r && r->isActiveAndEnabled()) r->onCollisionEnter(collision);
}

void announce(const std::vector<Contact>& contacts) {
    for (const Contact& c : contacts) {
        Rigidbody* body = c.body.get();
        Collider* other = c.other.get();
        if (!body || !other) continue;
        Ref<GameObject> bodyObject(&body->gameObject());
        Ref<GameObject> otherObject(&other->gameObject());
        deliver(bodyObject, {c.other, otherObject, c.body, c.point, c.normal, c.velocityBefore});
        deliver(otherObject,
                {c.bodyShape, bodyObject, c.body, c.point, c.normal, c.velocityBefore});
    }
}

}  // namespace

struct Physics::StepContext {
    double dt;
    std::vector<Obstacle> obstacles;
    std::vector<Contact> began;
};

void Physics::setGravity(const glm::vec3& gravity) {
    if (!finite(Vec(gravity))) {
        Log::warning("refused a non-finite gravity");
        return;
    }
    gravity_ = gravity;
}

void Physics::install() {
    World::get().setPhysicsStep([] { Physics::step(Time::fixedDeltaTime()); });
}

void Physics::step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    dropExpired(physics_registry::colliders());
    dropExpired(physics_registry::bodies());

    StepContext context{dt, gatherObstacles(), {}};
    std::vector<Ref<Rigidbody>> bodies = physics_registry::bodies();
    for (const Ref<Rigidbody>& ref : bodies) {
        Rigidbody* body = ref.get();
        if (!body) continue;
        if (!body->isActiveAndEnabled() || body->isKinematic()) {
            body->touching_.clear();
            if (body->isKinematic()) {
                body->force_ = body->acceleration_ = glm::vec3(0);
                body->impulse_ = body->velocityChange_ = glm::vec3(0);
            }
            continue;
        }
        moveBody(*body, context);
    }
    announce(context.began);
}

// Semi-implicit Euler, swept. Over a step the body follows the parabola through its Euler
// positions, whose velocity at the step's start is v + a·dt/2; each sweep runs along the chord
// of the rest of that parabola. A bounce reflects the velocity the parabola has at the moment of
// impact and the flight goes on from there, so a bounce neither gains nor loses energy however
// the step falls.
void Physics::moveBody(Rigidbody& body, StepContext& context) {
    const double dt = context.dt;
    const double mass = body.mass_ > 0 ? body.mass_ : 1.0;
    // Added forces change the velocity at the step's start, as a hit does; only gravity acts
    // along the way, so a shot struck close to a surface still bounces off it.
    Vec v = Vec(body.velocity_) + (Vec(body.force_) * dt + Vec(body.impulse_)) / mass +
            Vec(body.velocityChange_) + Vec(body.acceleration_) * dt;
    Vec a = body.useGravity_ ? Vec(gravity_) : Vec(0);
    body.force_ = body.acceleration_ = body.impulse_ = body.velocityChange_ = glm::vec3(0);

    Transform& transform = body.transform();
    const Vec start(transform.position());
    if (!finite(start) || !finite(v) || !finite(a)) {
        if (!body.reportedBadPose_)
            Log::warning("rigid body '" + body.gameObject().name() +
                         "' has a non-finite position; it stays where it is");
        body.reportedBadPose_ = true;
        body.velocity_ = glm::vec3(0);
        return;
    }

    SphereCollider* shape = body.shape();
    if (!shape) {
        v += a * dt;
        transform.setPosition(glm::vec3(start + v * dt));
        body.velocity_ = glm::vec3(v);
        body.touching_.clear();
        return;
    }

    std::vector<const Obstacle*> obstacles;
    for (const Obstacle& o : context.obstacles)
        if (o.object != &body.gameObject()) obstacles.push_back(&o);

    const double radius = shape->worldRadius();
    const Vec offset = Vec(shape->worldCenter()) - start;
    const PhysicMaterial bodyMaterial = shape->material();
    Vec centre = start + offset;
    std::vector<Touch> hits;
    pushOut(centre, radius, v, obstacles, hits);
    std::array<Vec, kMaxContactsPerStep> held;
    int heldCount = 0;

    Vec w = v + a * (dt / 2);
    double left = dt;
    for (int n = 0; n < kMaxContactsPerStep && left > 0; ++n) {
        const Vec chord = w + a * (left / 2);
        std::optional<collide::Hit> first;
        const Obstacle* struck = nullptr;
        for (const Obstacle* o : obstacles) {
            if (!mayReach(*o, centre, chord * left, radius + collide::kTouchDistance)) continue;
            auto hit = collide::sweepSphere(centre, radius, chord, left, o->shape);
            if (hit && (!first || hit->time < first->time)) {
                first = hit;
                struck = o;
            }
        }
        if (!first) {
            centre += chord * left;
            w += a * left;
            left = 0;
            break;
        }

        const Vec normal = first->normal;
        centre = first->point + normal * (radius + kSkin);
        w += a * first->time;
        left -= first->time;
        const Vec before = w;
        const double approach = -glm::dot(w, normal);
        if (approach > 0) {
            double pressing = std::max(0.0, -glm::dot(a, normal));
            if (approach <= std::max(kMinRestSpeed, 2 * pressing * dt)) {
                w += approach * normal;
                held[heldCount++] = normal;
            } else {
                double e = combinedBounciness(bodyMaterial, struck->material);
                w += (1 + e) * approach * normal;
            }
        }
        for (int i = 0; i < heldCount; ++i) {
            removeInward(a, held[i]);
            removeInward(w, held[i]);
        }
        hits.push_back({struck, first->point, normal, before});
    }

    Vec stored = w - a * (dt / 2);
    for (int i = 0; i < heldCount; ++i)
        removeInward(stored, held[i]);
    if (!finite(centre) || !finite(stored)) {
        Log::warning("rigid body '" + body.gameObject().name() + "' lost its way; stopped");
        body.velocity_ = glm::vec3(0);
        return;
    }
    transform.setPosition(glm::vec3(centre - offset));
    body.velocity_ = glm::vec3(stored);

    // Contacts: what was struck in this step or is still touched at its end. Only those the
    // body did not touch at the end of the last step are announced.
    std::vector<Ref<Collider>> touching;
    Ref<Rigidbody> bodyRef(&body);
    Ref<Collider> shapeRef(shape);
    auto wasTouching = [&](const Ref<Collider>& c) {
        return std::any_of(body.touching_.begin(), body.touching_.end(),
                           [&](const Ref<Collider>& t) { return t == c; });
    };
    for (const Obstacle* o : obstacles) {
        auto hit =
            std::find_if(hits.begin(), hits.end(), [&](const Touch& t) { return t.obstacle == o; });
        Contact contact{bodyRef, shapeRef, o->ref, {}, {}, {}};
        if (hit != hits.end()) {
            contact.point = glm::vec3(hit->point);
            contact.normal = glm::vec3(hit->normal);
            contact.velocityBefore = glm::vec3(hit->velocityBefore);
        } else {
            if (!mayReach(*o, centre, Vec(0), radius + kContactSlop)) continue;
            collide::Separation s = collide::separation(centre, o->shape);
            if (s.distance > radius + kContactSlop) continue;
            contact.point = glm::vec3(s.point);
            contact.normal = glm::vec3(s.normal);
            contact.velocityBefore = body.velocity_;
        }
        touching.push_back(o->ref);
        if (!wasTouching(o->ref)) context.began.push_back(contact);
    }
    body.touching_ = std::move(touching);
}

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance) {
    Vec o(origin), d(direction);
    double len = glm::length(d);
    if (!finite(o) || !(len > 1e-9) || !std::isfinite(len) || !(maxDistance >= 0)) return {};
    d /= len;
    std::optional<RaycastHit> best;
    for (const Ref<Collider>& ref : physics_registry::colliders()) {
        Collider* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        collide::Shape shape = c->worldShape();
        if (collide::separation(o, shape).distance < 0) continue;
        auto hit = collide::sweepSphere(o, 0, d, maxDistance, shape);
        if (!hit || (best && hit->time >= best->distance)) continue;
        best = RaycastHit{glm::vec3(hit->point), glm::vec3(hit->normal),
                          static_cast<float>(hit->time), ref};
    }
    return best;
}

}  // namespace engine
