#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace engine {
class GameObject;
}

// Building blocks of the models: meshes with their textures tiled in metres, and parts that
// carry a mesh and a material.
namespace content {

// A rectangle on the ground: x from x0 to x1, z from z0 to z1.
struct GroundRect {
    float x0, x1, z0, z1;
    float width() const { return x1 - x0; }
    float depth() const { return z1 - z0; }
    glm::vec3 centre(float y = 0) const { return {(x0 + x1) * 0.5f, y, (z0 + z1) * 0.5f}; }
};

// Flat on y = 0, facing up, placed in world coordinates; the texture repeats every `tile`
// metres.
std::shared_ptr<engine::Mesh> groundRect(const GroundRect& rect, float tile);
// The outer rectangle less the inner one, as four strips that do not overlap it.
std::shared_ptr<engine::Mesh> groundFrame(const GroundRect& outer, const GroundRect& inner,
                                          float tile);
// A box centred on the origin whose faces repeat the texture every `tile` metres.
std::shared_ptr<engine::Mesh> tiledBox(const glm::vec3& size, float tile);

// The mesh with its texture coordinates squeezed into [u0, u0 + du] × [v0, v0 + dv].
std::shared_ptr<engine::Mesh> remapUv(const engine::Mesh& mesh, glm::vec4 rect);
std::shared_ptr<engine::Mesh> transformed(const std::shared_ptr<const engine::Mesh>& mesh,
                                          const glm::mat4& matrix);

// A material of this model alone.
std::shared_ptr<engine::Material> material(const glm::vec4& colour,
                                           const std::string& texture = {});
std::shared_ptr<engine::Material> unlitMaterial(const glm::vec4& colour,
                                                const std::string& texture = {},
                                                bool transparent = false);

// A child object that draws the mesh with the material, at a local pose.
engine::GameObject& addPart(engine::GameObject& parent, std::string name,
                            std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material,
                            const glm::vec3& position = glm::vec3(0),
                            const glm::vec3& eulerDegrees = glm::vec3(0),
                            const glm::vec3& scale = glm::vec3(1));
// A child object with a pose and nothing else: a joint or a group.
engine::GameObject& addNode(engine::GameObject& parent, std::string name,
                            const glm::vec3& position = glm::vec3(0),
                            const glm::vec3& eulerDegrees = glm::vec3(0));

}  // namespace content
