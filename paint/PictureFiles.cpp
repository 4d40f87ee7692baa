/*
 * Turns a texture into pixels, either read from a PNG or painted from a JSON description, and
 * writes pictures back as PNG. loadPicture settles on the first source it finds and stays with it:
 * a named file that cannot be read gives an empty picture and a problem, and the next source is
 * not tried. Problems are appended to the caller's list, so one list can serve several textures.
 */
#include "paint/PictureFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/AssetRecord.h"
#include "engine/Texture.h"
#include "paint/Painter.h"

namespace {
// Paints a description, each problem in it said with `where` (file and texture) before it.
Picture painted(const nlohmann::json& description, const std::string& where, std::vector<std::string>& problems) {
    // Made on the first call and kept, so every description goes through the same painter.
    static Painter painter;
    // Must stand before the paint call: problems are told to the check in force, and its list is
    // read while it still lives.
    assetRecord::Check check;
    Picture picture = painter.paint(description);
    for (const std::string& p : check.problems) problems.push_back(where + ", " + p);
    return picture;
}

Picture pngOrProblem(const std::string& file, const std::string& where, std::vector<std::string>& problems) {
    Picture picture = ::readPng(file);
    // The decoder keeps only its latest reason, so it is asked for straight after the failed load.
    if (picture.width == 0) problems.push_back(where + ": cannot be read as a PNG (" + stbi_failure_reason() + ")");
    return picture;
}

void gather(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), std::size_t(size));
}
}  // namespace

Picture readPng(const std::string& file) {
    Picture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    // A fresh Picture, because a failed decode may already have filled in the width, and callers
    // take width 0 as the failure.
    if (!pixels) return {};
    picture.rgba.assign(pixels, pixels + std::size_t(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
}

std::string writePng(const std::string& file, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return "cannot write " + file + ": the picture is empty";
    // Encoded in memory, then written and closed with every step checked: a full disk is
    // otherwise seen only by the close.
    std::string bytes;
    if (!stbi_write_png_to_func(gather, &bytes, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4))
        return "cannot encode " + file;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return "cannot write " + file + ": " + std::strerror(errno);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    // Saved now, as fclose may overwrite errno.
    int error = errno;
    // The close comes first in the condition so that it runs even after a failed write; its own
    // error counts only when the write had succeeded, so the first failure is the one told.
    if (std::fclose(f) != 0 && written) {
        written = false;
        error = errno;
    }
    return written ? "" : "cannot write " + file + ": " + std::strerror(error);
}

Picture loadPicture(const Texture& texture, const std::string& dataDir, std::vector<std::string>& problems) {
    const std::string named = "texture \"" + texture.name + "\"";
    if (!texture.file.empty()) return pngOrProblem(dataDir + "/" + texture.file, named + ", file " + texture.file, problems);
    if (!texture.paint.empty())
        return painted(nlohmann::json::parse(texture.paint, nullptr, false),
                       (texture.source.empty() ? "" : texture.source + ": ") + named, problems);
    std::string own = dataDir + "/pictures/" + texture.name;
    if (std::filesystem::exists(own + ".png")) return pngOrProblem(own + ".png", own + ".png", problems);
    // Pictures shared by several scenes keep their description in a file of their own.
    std::ifstream file{own + ".json"};
    // Having no description is no problem here: Frame::picture then uses the texture's own colour
    // and size.
    if (!file) return {};
    nlohmann::json description;
    try {
        description = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        problems.push_back(own + ".json: malformed JSON (" + e.what() + ")");
        return {};
    }
    return painted(description, own + ".json: " + named, problems);
}
