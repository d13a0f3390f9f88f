/*
 * Turns a resource path into a picture by running the generator registered for it and caching the
 * result. A lookup tries the cache, then exact paths, then prefixes, and ends at the shared
 * fallback. The registrations, cache and warning record live in one process-wide object.
 * Registering a generator drops the cached pictures it could replace, so the cache does not hide
 * new content.
 */
#include "platform/render/texture_library.hpp"

#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/log.hpp"

namespace engine {

namespace {

struct Library {
    std::unordered_map<std::string, TextureLibrary::Generator> exact;
    std::map<std::string, TextureLibrary::Generator, std::less<>> prefixes;
    std::unordered_map<std::string, std::shared_ptr<const Image>> cache;
    std::set<std::string, std::less<>> warned;
};

Library& library() {
    static Library lib;
    return lib;
}

// Returns a pointer into the registry, or null when nothing matches. With "ui/" and "ui/icons/"
// registered, "ui/icons/a" gets the second.
const TextureLibrary::Generator* findGenerator(const std::string& path) {
    Library& lib = library();
    if (auto it = lib.exact.find(path); it != lib.exact.end()) return &it->second;
    const TextureLibrary::Generator* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, generator] : lib.prefixes) {
        // Testing !best lets an empty prefix match, since its length 0 is not greater than 0.
        if (path.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
            best = &generator;
            bestLength = prefix.size();
        }
    }
    return best;
}

}  // namespace

void TextureLibrary::add(std::string path, Generator generator) {
    // Must come before path is moved from on the next line.
    library().cache.erase(path);
    library().exact[std::move(path)] = std::move(generator);
}

void TextureLibrary::addPrefix(std::string prefix, Generator generator) {
    // Pictures already made under the prefix may now come from the new generator.
    std::erase_if(library().cache, [&](const auto& e) { return e.first.starts_with(prefix); });
    library().prefixes[std::move(prefix)] = std::move(generator);
}

bool TextureLibrary::has(std::string_view path) {
    return findGenerator(std::string(path));
}

std::shared_ptr<const Image> TextureLibrary::image(const std::string& path) {
    Library& lib = library();
    if (auto it = lib.cache.find(path); it != lib.cache.end()) return it->second;
    const Generator* generator = findGenerator(path);
    if (!generator) {
        if (lib.warned.insert(path).second) Log::warning("Texture not found: " + path);
        // The fallback is not cached under the path, so a generator added later takes effect at
        // once.
        return fallback();
    }
    Image made = (*generator)(path);
    if (made.empty()) {
        if (lib.warned.insert(path).second)
            Log::warning("Texture generator made an empty picture: " + path);
        return fallback();
    }
    auto image = std::make_shared<const Image>(std::move(made));
    lib.cache.emplace(path, image);
    return image;
}

const std::shared_ptr<const Image>& TextureLibrary::fallback() {
    static const std::shared_ptr<const Image> checker = std::make_shared<const Image>(
        Image::checker({255, 0, 255, 255}, {40, 0, 40, 255}, 32, 32, 8));
    return checker;
}

void TextureLibrary::clearCache() {
    library().cache.clear();
}

void TextureLibrary::reset() {
    Library& lib = library();
    lib.exact.clear();
    lib.prefixes.clear();
    lib.cache.clear();
    // Clearing this lets missing paths log again, which clearCache does not.
    lib.warned.clear();
}

}  // namespace engine
