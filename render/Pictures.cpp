/*
 * Uploads pictures to GL as they are first asked for. textureOf keeps each texture in a map keyed
 * by the picture's address, so later pixel changes reach GL only through refreshRows, which
 * overwrites a band of rows. Making and destroying the object both call GL, so a current context
 * is needed at either end.
 */
#include "render/Pictures.h"

#include <cstdint>

#include "paint/Picture.h"
#include "render/Gl.h"

namespace {
// A tiling picture wraps round and keeps smaller copies for the distance, so a texture repeated
// over a far part does not shimmer; others stop at their edges.
unsigned upload(int width, int height, const std::uint8_t* rgba, bool tiles) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (tiles) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiles ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}
}  // namespace

Pictures::Pictures() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // One white texel lets untextured shapes share the textured shader, since sampling it
    // multiplies the vertex colour by one.
    white_ = upload(1, 1, white, false);
}

Pictures::~Pictures() {
    glDeleteTextures(1, &white_);
    for (auto& [picture, texture] : made_) glDeleteTextures(1, &texture);
}

unsigned Pictures::textureOf(const Picture* picture) {
    if (!picture) return white_;
    auto it = made_.find(picture);
    if (it != made_.end()) return it->second;
    return made_.emplace(picture, upload(picture->width, picture->height, picture->rgba.data(), picture->tiles)).first->second;
}

void Pictures::refreshRows(const Picture& picture, int from, int to) {
    if (from >= to) return;
    glBindTexture(GL_TEXTURE_2D, textureOf(&picture));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A row takes width * 4 bytes: for a 512-pixel-wide picture, from = 10 starts reading 20480
    // bytes in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, picture.width, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.rgba.data() + std::size_t(from) * picture.width * 4);
}
