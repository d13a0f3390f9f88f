/*
 * Gives each object its life token and a rising id.
 */
#include "platform/core/object.hpp"

namespace engine {
namespace {
std::uint64_t nextId = 1;
}

Object::Object() : life_(std::make_shared<char>(0)), id_(nextId++) {}

Object::~Object() = default;

}  // namespace engine
