#pragma once
#include <memory>
#include <string>

struct SDL_Window;

// A GL context with no window shown, for headless runs, shots and tests. Without a display
// it runs on SDL's offscreen video driver (Mesa's software GL).
class GlContext {
public:
    // Null, with `error` saying why, when no GL context can be had.
    static std::unique_ptr<GlContext> create(std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void makeCurrent();

private:
    GlContext(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};
