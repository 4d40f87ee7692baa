/*
 * Opens a window with its GL context and turns SDL's events into calls on an InputFeed. open()
 * gives up at the first step that fails and leaves the reason in `why`. Once open, pumpEvents()
 * passes input on, and present() shows the frame and paces the loop. The video is shared and
 * outlives the window, so the destructor drops only the context and the window.
 */
#include "desktop/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "frontend/InputFeed.h"
#include "frontend/KeyNames.h"
#include "desktop/SdlVideo.h"

namespace {

// -1 marks a button with no index here, such as a side button; pumpEvents drops those.
int buttonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// With no display SDL falls back to a window nobody sees; that counts as none unless asked for.
bool asked() { return std::getenv("SDL_VIDEODRIVER") != nullptr; }

// Looks at the driver SDL settled on, so it can only tell once the video has started.
bool invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || asked()) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// A Linux desktop names its display server; without one SDL need not go looking.
bool displayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
    return asked() || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, std::string& why) {
    // Touches come as fingers only; SDL's mouse made from a finger is left out where it comes.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!displayNamed()) {
        why = "no display";
        return nullptr;
    }
    if (!sdlVideo::start(why)) return nullptr;
    // The video stays started for offscreen shots; only the window is refused.
    if (invisibleDriver()) {
        why = "no display";
        return nullptr;
    }
    // Attributes stay as last set for the whole process, and GlContext may have left them at ES
    // 3.0, so they are set in full before the window is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        why = std::string("the window cannot open (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        why = std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The interval applies to the current context, which SDL_GL_CreateContext has just set. A
    // refusal is no error: present() then does the waiting.
    bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, vsync));
}

SdlWindow::SdlWindow(SDL_Window* window, void* context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

std::uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

double SdlWindow::seconds() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// The size is in window units, as mouse positions are. On a high-DPI display the drawable can be
// larger, say 1600 by 1200 pixels for a window of 800 by 600.
void SdlWindow::reportSize(InputFeed& feed) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    feed.resize(w, h);
}

void SdlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlWindow::pumpEvents(InputFeed& feed) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            feed.close();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) reportSize(feed);
            // Closing the last window can bring SDL_QUIT as well, so the feed may be told to close
            // twice.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) feed.close();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) feed.mouseMove(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && buttonIndex(e.button.button) >= 0)
                feed.mouseButton(buttonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x),
                                 float(e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its sign reversed; it is turned back so that one direction
            // always has one sign.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                feed.wheel(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger positions are fractions of the window, from 0 to 1, not window units like the
            // mouse's.
            feed.finger(e.tfinger.fingerId, phase, e.tfinger.x, e.tfinger.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; only the first press and the release go on.
            if (e.key.repeat) break;
            if (const char* name = engineKeyName(SDL_GetKeyName(e.key.keysym.sym))) feed.key(name, e.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }
}

// Without vsync (some software GL), redraws are held to the display rate all the same.
void SdlWindow::present() {
    SDL_GL_SwapWindow(window_);
    if (vsync_) return;
    // What is left of a sixtieth of a second since the last present: 10 ms after it, about 6.7 ms
    // remain, cut to 6 for SDL_Delay. A late frame gives a negative wait, which must not reach the
    // unsigned cast.
    double wait = lastPresent_ + 1.0 / 60 - seconds();
    if (wait > 0) SDL_Delay(Uint32(wait * 1000));
    lastPresent_ = seconds();
}
