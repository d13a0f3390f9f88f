#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/image.hpp"

namespace engine {

// PNG files of RGBA pictures, written with stored (uncompressed) deflate blocks: screenshots
// need no compression library and stay exact.
std::vector<std::uint8_t> encodePng(const Image& image);
bool writePng(const std::filesystem::path& path, const Image& image);

// Reads back what encodePng writes (8-bit RGBA, stored blocks, any of the five row filters);
// nothing for other files or on any damage.
std::optional<Image> decodePng(const std::vector<std::uint8_t>& bytes);
std::optional<Image> readPng(const std::filesystem::path& path);

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t adler32(const std::uint8_t* data, std::size_t size);

}  // namespace engine
