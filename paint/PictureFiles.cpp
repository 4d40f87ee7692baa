#include "paint/PictureFiles.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/Texture.h"
#include "paint/Painter.h"

namespace {
Picture painted(const nlohmann::json& description) {
    static Painter painter;
    return painter.paint(description);
}
}  // namespace

Picture readPng(const std::string& file) {
    Picture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels) return {};
    picture.rgba.assign(pixels, pixels + std::size_t(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
}

bool writePng(const std::string& file, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    return stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) != 0;
}

Picture loadPicture(const Texture& texture, const std::string& dataDir) {
    if (!texture.file.empty()) return readPng(dataDir + "/" + texture.file);
    if (!texture.paint.empty()) return painted(nlohmann::json::parse(texture.paint, nullptr, false));
    std::string own = dataDir + "/pictures/" + texture.name;
    if (std::filesystem::exists(own + ".png")) return readPng(own + ".png");
    // Pictures shared by several scenes keep their description in a file of their own.
    if (std::ifstream description{own + ".json"}) return painted(nlohmann::json::parse(description, nullptr, false));
    return {};
}
