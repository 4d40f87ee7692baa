/*
 * Starts SDL's video and loads the GL library; after one success later calls return at once, while
 * a failed start is undone and may be retried.
 */
#include "desktop/SdlVideo.h"

#include <SDL2/SDL.h>

bool sdlVideo::start(std::string& why) {
    static bool started = false;
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video (") + SDL_GetError() + ")";
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        why = std::string("no OpenGL (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    started = true;
    return true;
}
