#include "render/Pictures.h"

#include "render/Gl.h"

#include "engine/Log.h"
#include "engine/Texture.h"
#include "paint/PictureFiles.h"

namespace {
unsigned upload(int width, int height, const std::uint8_t* rgba) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}
}  // namespace

Pictures::Pictures(std::string dataDir) : dataDir_(std::move(dataDir)) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_.texture = upload(1, 1, white);
}

Pictures::~Pictures() {
    glDeleteTextures(1, &white_.texture);
    for (auto& [texture, picture] : made_)
        if (picture.texture != white_.texture) glDeleteTextures(1, &picture.texture);
}

const Pictures::Uploaded& Pictures::of(const Texture* texture, Log& log) {
    if (!texture) return white_;
    auto it = made_.find(texture);
    if (it != made_.end()) return it->second;
    Uploaded picture = white_;
    Picture image = loadPicture(*texture, dataDir_);
    if (image.width > 0 && image.height > 0) {
        picture.texture = upload(image.width, image.height, image.rgba.data());
        picture.width = image.width;
        picture.height = image.height;
    } else {
        picture.tint = texture->colour;
        picture.width = texture->width > 0 ? texture->width : 1;
        picture.height = texture->height > 0 ? texture->height : 1;
        log.write("missing picture: " + texture->name);
    }
    return made_.emplace(texture, picture).first->second;
}
