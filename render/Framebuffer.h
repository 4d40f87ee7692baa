#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An offscreen colour and depth target of a given size, multisampled when asked.
class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Bound, (re)made when the size or samples differ: "" then, otherwise why GL cannot make it
    // (and nothing is bound).
    std::string bind(int width, int height, int samples = 1);
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return fbo_; }
    // The pixels as RGBA rows from the top down.
    void read(std::vector<std::uint8_t>& rgba) const;

private:
    void release();
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 1;
};
