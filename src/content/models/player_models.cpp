/*
 * Builds a player's body by hanging simple meshes on the joints of a skeleton. BodyBuilder makes
 * the skeleton first, then adds limbs, clothes, head, racket and held ball to its joints, so the
 * parts move with whatever turns the joints. The sex picks the body's shape, the part names and
 * the first textures. Parts to be dressed get a tag and a textured material, while the bare skin
 * pieces share one material and stay untagged, apart from the left thigh, which stands for them
 * all.
 */
#include "content/models/player_models.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "content/models/court_dimensions.hpp"
#include "content/models/mesh_tools.hpp"
#include "content/models/player_skeleton.hpp"
#include "content/textures/dress_looks.hpp"
#include "content/textures/textures.hpp"
#include "data/store.hpp"
#include "platform/core/game_object.hpp"

namespace content {

using engine::GameObject;
using engine::Material;
using engine::Mesh;

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kShoes{0.95f, 0.95f, 0.95f, 1};
constexpr glm::vec4 kShorts{0.12f, 0.16f, 0.3f, 1};
constexpr glm::vec4 kGripColour{0.1f, 0.1f, 0.1f, 1};

// Each call makes a new material, so two parts with the same texture can still be dressed apart.
// White leaves the picture's colours unchanged.
std::shared_ptr<Material> dressed(std::string_view texture) {
    return material(kWhite, std::string(texture));
}

// A vertex is scaled first, then pitched about x in degrees, then moved, so neither the pitch nor
// the scale affects `at`.
glm::mat4 place(glm::vec3 at, glm::vec3 scale = glm::vec3(1), float pitch = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1), at);
    if (pitch != 0) m = glm::rotate(m, glm::radians(pitch), {1, 0, 0});
    return glm::scale(m, scale);
}

// The pieces become one mesh, so they share one object, one tag and one material.
std::shared_ptr<Mesh> merged(std::initializer_list<engine::CombineInstance> parts) {
    return Mesh::combine(std::vector<engine::CombineInstance>(parts));
}

// Made for one body: the constructor creates the skeleton and build() fills it. A second build()
// would add all the parts again.
class BodyBuilder {
public:
    BodyBuilder(GameObject& root, Sex sex, const std::string& prefix)
        : woman_(sex == Sex::Woman),
          shape_(woman_ ? BodyShape{0.95f, 0.19f, 0.1f} : BodyShape{}),
          s_(shape_.scale),
          joints_(buildSkeleton(root, shape_)),
          prefix_(prefix),
          skin_(dressed(woman_ ? Store::girlArmsAndLegs[0] : Store::armsAndLegs[0])) {}

    GameObject& build(const char* heldBallTag) {
        limbs();
        torso();
        head();
        racket();
        return heldBall(heldBallTag);
    }

private:
    // A part that the dressing finds by its tag: the part's tag is its name, with the prefix.
    GameObject& dressPart(Joint joint, const char* name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> mat, glm::vec3 at,
                          glm::vec3 scale = glm::vec3(1)) {
        GameObject& part =
            addPart(joints_[joint], name, std::move(mesh), std::move(mat), at, {}, scale);
        // The object's name stays without the prefix: the opponent's racket is named "Man_Racket"
        // and tagged "AI_Man_Racket".
        part.setTag(prefix_ + name);
        return part;
    }
    const char* tag(const char* man, const char* girl) const { return woman_ ? girl : man; }

    // Lengths and offsets along the limbs grow with the body's scale, as the skeleton's do, while
    // the radii stay fixed. The thigh, upper arm and forearm are centred halfway to the next
    // joint: the knee is 0.44 below the hip, so the thigh's centre is at -0.22.
    void limbs() {
        const float s = s_;
        // This thigh alone carries the skin's tag. The other pieces hold the same material, so a
        // change made to that material reaches them, but giving the thigh a different one would
        // not.
        dressPart(Joint::UpperLegLeft, tag("Man_ArmsAndLegs", "Girl_ArmsAndLegs"),
                  Mesh::capsule(0.07f, 0.46f * s, 12, 4), skin_, {0, -0.22f * s, 0});
        skinPart(Joint::UpperLegRight, "Thigh", Mesh::capsule(0.07f, 0.46f * s, 12, 4),
                 {0, -0.22f * s, 0});
        for (Joint shin : {Joint::LowerLegLeft, Joint::LowerLegRight})
            skinPart(shin, "Shin", Mesh::capsule(0.052f, 0.45f * s, 12, 4), {0, -0.22f * s, 0});
        for (Joint upper : {Joint::UpperArmLeft, Joint::UpperArmRight})
            skinPart(upper, "UpperArm", Mesh::capsule(0.045f, 0.32f * s, 12, 4),
                     {0, -0.15f * s, 0});
        for (Joint lower : {Joint::LowerArmLeft, Joint::LowerArmRight})
            skinPart(lower, "Forearm", Mesh::capsule(0.04f, 0.29f * s, 12, 4), {0, -0.135f * s, 0});
        for (Joint hand : {Joint::HandLeft, Joint::HandRight})
            skinPart(hand, "Palm", Mesh::sphere(0.045f, 12, 8), {0, -0.045f, 0}, {0.8f, 1, 1});
        skinPart(Joint::Neck, "NeckSkin", Mesh::capsule(0.052f, 0.16f, 12, 4), {0, 0.03f, 0});

        // The soles rest on the court's surface.
        const float footHeight = (0.95f - 0.05f - 0.44f - 0.455f) * s;
        // footHeight repeats the leg heights of the skeleton's joint table, so the two must change
        // together. At scale 1 the ankle is 0.005 above the model's origin and the shoe's centre
        // is at -0.0335 + 0.0375 - 0.005 = -0.001 from it, which puts the sole at -0.0335, the
        // ground's height.
        const float shoeHeight = 0.075f;
        for (Joint foot : {Joint::FootLeft, Joint::FootRight})
            addPart(joints_[foot], "Shoe", tiledBox({0.1f, shoeHeight, 0.27f}, 1), material(kShoes),
                    {0, court::kGroundY + shoeHeight / 2 - footHeight, 0.05f});
    }

    // The man's shirt, sleeves and collar are separate tagged parts with a material each. The
    // woman's top and skirt are one part, because they share one picture.
    void torso() {
        const float s = s_;
        const char* clothesTag = tag("Man_Clothes", "Girl_Clothes");
        if (!woman_) {
            dressPart(Joint::Spine, clothesTag, Mesh::capsule(0.17f, 0.6f * s, 16, 6),
                      dressed(Store::clothes[0]), {0, 0.24f * s, 0}, {1.15f, 1, 0.62f});
            // A waistband with a short leg on each thigh.
            const float hip = shape_.hipWidth;
            // One mesh is placed twice, hipWidth to each side, the same offset that the skeleton
            // gives the thigh joints.
            auto leg = Mesh::cylinder(0.082f, 0.22f * s, 16);
            addPart(joints_[Joint::Hips], "Shorts",
                    merged({{Mesh::capsule(0.15f, 0.26f * s, 16, 6),
                             place({0, 0, 0}, {1.15f, 1, 0.68f})},
                            {leg, place({-hip, -0.12f * s, 0})},
                            {leg, place({hip, -0.12f * s, 0})}}),
                    material(kShorts), {0, -0.04f * s, 0});
            // Short sleeves round both shoulders, and the polo shirts' collar.
            auto sleeve = Mesh::capsule(0.062f, 0.17f, 12, 4);
            const float w = shape_.shoulderWidth, y = 0.15f * s;
            dressPart(Joint::Chest, "Man_Sleeve",
                      merged({{sleeve, place({-w, y, 0})}, {sleeve, place({w, y, 0})}}),
                      dressed(Store::clothes[0]), {0, 0, 0});
            dressPart(Joint::Chest, "Man_Necks", Mesh::cylinder(0.068f, 0.045f, 16),
                      dressed(Store::clothes[0]), {0, 0.2f * s, 0});
            return;
        }
        // The top takes the upper part of the outfit's picture and the skirt the lower part.
        const float skirt = looks::girlSkirtShare;
        // The share splits the picture by height. With a share of 0.4 the top would use v from 0.4
        // to 1 and the skirt v from 0 to 0.4, so the pair fits one material.
        auto top = remapUv(*Mesh::capsule(0.15f, 0.52f * s, 16, 6), {0, skirt, 1, 1 - skirt});
        auto skirtMesh = remapUv(*Mesh::cylinder(0.19f, 0.26f * s, 20), {0, 0, 1, skirt});
        // The top and the skirt are flattened by different amounts, so their scales go into the
        // merged mesh and the part itself keeps a scale of 1.
        dressPart(Joint::Spine, clothesTag,
                  merged({{top, place({0, 0.22f * s, 0}, {1.2f, 1, 0.64f})},
                          {skirtMesh, place({0, -0.15f * s, 0}, {1, 1, 0.8f})}}),
                  dressed(Store::girlClothes[0]), {0, 0, 0});
    }

    // Adds both caps and, for a man, all three hair pieces at once, without choosing between them.
    // Sizes follow the face's radius r and stay a little larger, so the layers lie outside the
    // face: for r = 0.115 the band is about 0.120, the scalp 0.122 and the cap 0.123.
    void head() {
        const float r = woman_ ? 0.108f : 0.115f;
        const glm::vec3 c{0, 0.12f * s_, 0};  // the head's centre on its joint
        dressPart(Joint::Head, tag("Man_Face", "Girl_Face"), Mesh::sphere(r, 24, 16),
                  dressed(woman_ ? Store::girlFace[0] : Store::faces[0]), c);

        // The dome is flattened to 0.62 of its height. The peak is 0.12 deep and centred at r +
        // 0.03, so it starts 0.03 inside the face's radius, hidden by the dome, and ends 0.09 in
        // front of it. The face looks along +z.
        auto cap = merged({{Mesh::sphere(r * 1.07f, 20, 10), place({0, 0, 0}, {1, 0.62f, 1})},
                           {Mesh::box({0.17f, 0.012f, 0.12f}), place({0, -0.005f, r + 0.03f})}});
        dressPart(Joint::Head, tag("Man_Cap1", "Girl_Cap1"), cap, dressed(Store::cap[0]),
                  c + glm::vec3(0, 0.045f, 0));
        // The scarf is worn as a band round the forehead.
        dressPart(Joint::Head, tag("Man_Cap2", "Girl_Cap2"), Mesh::cylinder(r * 1.04f, 0.035f, 20),
                  dressed(Store::cap[0]), c + glm::vec3(0, 0.035f, 0));

        // Larger than the face, but moved up and back where it is used, so the face shows in
        // front: for the man it reaches z = 0.122 - 0.02 = 0.102, short of the face's 0.115.
        auto scalp = Mesh::sphere(r * 1.06f, 20, 12);
        if (woman_) {
            // The pitch of 20 degrees swings the braid's lower end towards -z, away from the neck.
            auto braid = merged({{scalp, place({0, 0.025f, -0.022f})},
                                 {Mesh::sphere(0.05f, 12, 8), place({0, 0.06f, -0.12f})},
                                 {Mesh::capsule(0.04f, 0.26f, 10, 4),
                                  place({0, -0.06f, -0.14f}, glm::vec3(1), 20)}});
            dressPart(Joint::Head, "Girl_Braid", braid, dressed(Store::girl_hair[0]), c);
            return;
        }
        dressPart(Joint::Head, "Man_Hair1", scalp, dressed(Store::hair[0]),
                  c + glm::vec3(0, 0.025f, -0.02f), {1, 0.9f, 1});
        dressPart(Joint::Head, "Man_Hair2", Mesh::sphere(r * 0.95f, 16, 10),
                  dressed(Store::hair[0]), c + glm::vec3(0, -0.03f, -0.055f), {1.05f, 1, 0.8f});
        dressPart(Joint::Head, "Man_Hair3", Mesh::sphere(0.06f, 12, 8), dressed(Store::hair[0]),
                  c + glm::vec3(0, 0.1f, 0.05f), {1.3f, 0.6f, 1.2f});
    }

    // The head's strings face the sides; the grip runs down from the hand to the throat.
    void racket() {
        constexpr float kGrip = 0.3f, kHeadRadius = 0.12f;
        // The last step acts first: the disc is stretched 1.3 times along x, then turned about z
        // so that its long side stands upright and its flat faces look sideways, then lowered. Its
        // half height is 0.12 * 1.3 = 0.156 and its centre is at -0.456, so its top is at -0.3,
        // where the grip ends.
        glm::mat4 head = glm::translate(glm::mat4(1), {0, -kGrip - kHeadRadius * 1.3f, 0.03f});
        head = glm::rotate(head, glm::radians(90.0f), {0, 0, 1});
        head = glm::scale(head, {1.3f, 1, 1});
        // The stretch and turn are baked into the mesh and the object's scale stays 1, so the grip
        // added under it is not deformed.
        GameObject& racket = dressPart(Joint::HandRight, tag("Man_Racket", "Girl_Racket"),
                                       transformed(Mesh::cylinder(kHeadRadius, 0.024f, 24), head),
                                       dressed(Store::racket[0]), {0, -0.05f, 0});
        // The grip has a material of its own, so dressing the racket leaves it dark.
        addPart(racket, "Grip", Mesh::cylinder(0.016f, kGrip, 10), material(kGripColour),
                {0, -kGrip / 2, 0.015f}, {5, 0, 0});
    }

    // The tag is used as it comes, without the prefix. The radius is the court's, so the held ball
    // matches the ball that the ground height is worked out from.
    GameObject& heldBall(const char* heldBallTag) {
        GameObject& ball = addPart(joints_[Joint::HandLeft], kHeldBallName,
                                   Mesh::sphere(court::kBallRadius, 12, 8), dressed(kBallTexture),
                                   {0, -0.08f, 0.03f});
        ball.setTag(heldBallTag);
        return ball;
    }

    // For pieces that dressing reaches through the shared skin material and not by a tag of their
    // own.
    GameObject& skinPart(Joint joint, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at,
                         glm::vec3 scale = glm::vec3(1)) {
        return addPart(joints_[joint], name, std::move(mesh), skin_, at, {}, scale);
    }

    // Members are set up in this order, whatever the constructor's list says: shape_ reads woman_,
    // s_ and joints_ read shape_, and skin_ reads woman_. Moving one above what it reads would use
    // an unset value.
    bool woman_;
    BodyShape shape_;
    float s_;
    Skeleton joints_;
    std::string prefix_;
    std::shared_ptr<Material> skin_;
};

}  // namespace

// The builder is gone on return. The ball is an object under the skeleton's left hand and not part
// of the builder, so the reference outlives it.
GameObject& buildPlayerBody(GameObject& root, Sex sex, const std::string& tagPrefix,
                            const char* heldBallTag) {
    return BodyBuilder(root, sex, tagPrefix).build(heldBallTag);
}

}  // namespace content
