/*
 * Keeps one offscreen GL target, a colour and a depth-stencil renderbuffer on a framebuffer, and
 * copies its pixels to memory. bind() makes it current, rebuilding it when the size or sample
 * count changes, and returns an empty string or the reason it failed. read() relies on the size
 * that bind() stored, so it must follow a successful one. The destructor calls GL too, so the
 * context must still be current then.
 */
#include "render/Framebuffer.h"

#include <cstdio>
#include <cstring>

#include "render/Gl.h"

Framebuffer::~Framebuffer() { release(); }

// Zeroed names mark the target as absent: a second call deletes nothing and the next bind()
// rebuilds.
void Framebuffer::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

std::string Framebuffer::bind(int width, int height, int samples) {
    if (fbo_ && width == width_ && height == height_ && samples == samples_) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return "";
    }
    // The old target goes before the size check, so a refused size leaves none at all.
    release();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (width > largest || height > largest)
        return "a " + size + " frame is beyond this GL's largest side, " + std::to_string(largest);
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    // Zero asks for single-sampled storage, while 1 could still give a multisampled buffer. The
    // depth buffer below must use the same count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Without this a frame GL could not make reads back as all zeros.
    if (GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        release();
        char code[16];
        std::snprintf(code, sizeof code, "0x%x", unsigned(status));
        return "GL cannot make a " + size + " frame (status " + code + ")";
    }
    return "";
}

void Framebuffer::read(std::vector<std::uint8_t>& rgba) const {
    std::size_t row = std::size_t(width_) * 4;
    rgba.resize(row * height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run from the bottom up.
    std::vector<std::uint8_t> swap(row);
    // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle row stays put.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = rgba.data() + y * row;
        std::uint8_t* b = rgba.data() + (height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}
