/*
 * Opens a small hidden window so that a GL context has something to belong to. Creation picks the
 * video driver, starts the shared video, then makes the window and the context, and undoes the
 * window if the context fails. The video itself stays started, since other windows share it.
 */
#include "desktop/GlContext.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "desktop/SdlVideo.h"

namespace {
// A variable that is set but empty counts as no display.
bool haveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// OpenGL 3.3 core, or OpenGL ES 3.0 where that is all there is.
SDL_GLContext makeContext(SDL_Window* window) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    if (SDL_GLContext c = SDL_GL_CreateContext(window)) return c;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_GL_CreateContext(window);
}
}  // namespace

std::unique_ptr<GlContext> GlContext::create(std::string& error) {
    // SDL reads this hint when its video starts, so it comes before sdlVideo::start; once the
    // video runs it changes nothing.
    if (!haveDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!sdlVideo::start(error)) return nullptr;
    SDL_Window* window = SDL_CreateWindow("boxwork", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = std::string("no window for GL: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = makeContext(window);
    if (!context) {
        error = std::string("no GL context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<GlContext>(new GlContext(window, context));
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void GlContext::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }
