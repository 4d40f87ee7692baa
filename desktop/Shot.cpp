/*
 * Draws a world into an offscreen framebuffer and reads the pixels back, to hand over or to write
 * as a PNG. One static Offscreen holds the context, framebuffer and renderer between shots;
 * offscreen() fills it on first use and replaces only the renderer when another world comes.
 * capture() makes that context current for its drawing and afterwards puts back the one that was
 * current before.
 */
#include "desktop/Shot.h"

#include <memory>

#include <SDL2/SDL.h>
#include "render/Gl.h"

#include "engine/PlayScript.h"
#include "engine/World.h"
#include "paint/PictureFiles.h"
#include "render/Framebuffer.h"
#include "desktop/GlContext.h"
#include "render/DrawReports.h"
#include "render/Renderer.h"

namespace {
struct Offscreen {
    std::unique_ptr<GlContext> context;  // first: the GL objects below go before it
    std::unique_ptr<Framebuffer> target;
    std::unique_ptr<Renderer> renderer;
    unsigned long world = 0;  // the serial of the world the renderer's pictures come from
    std::string error;

    // Deleting GL objects acts on the current context, so this one is made current and they go
    // while it still exists.
    ~Offscreen() {
        if (!context) return;
        context->makeCurrent();
        renderer.reset();
        target.reset();
    }
};

Offscreen& offscreen(const World& world) {
    static Offscreen o;
    // A failure is remembered in `error`, so later shots report it without trying again.
    if (!o.context && o.error.empty()) {
        o.context = GlContext::create(o.error);
        if (o.context) o.target = std::make_unique<Framebuffer>();
    }
    // Pictures are kept by the address of the world's textures: a new world, a new renderer.
    if (o.context && o.world != world.serial()) {
        o.context->makeCurrent();
        o.renderer = std::make_unique<Renderer>(world.config().dataDir, shot::reports());
        o.world = world.serial();
    }
    return o;
}
}  // namespace

DrawReports& shot::reports() {
    static DrawReports said(stderr);
    return said;
}

std::string shot::capture(const World& world, std::vector<std::uint8_t>& rgba, bool objectIds) {
    // The window's context, when there is one, is current again afterwards.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Noted before offscreen() runs, because making a context also makes it current.
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    Offscreen& o = offscreen(world);
    if (!o.context) return "no GL context for a shot (" + o.error + ")";
    o.context->makeCurrent();
    int width = world.config().screenWidth, height = world.config().screenHeight;
    if (std::string error = o.target->bind(width, height); !error.empty()) {
        if (previous) SDL_GL_MakeCurrent(window, previous);
        return error;
    }
    if (objectIds) o.renderer->drawObjectIds(world);
    else o.renderer->draw(world, width, height);
    o.target->read(rgba);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (previous) SDL_GL_MakeCurrent(window, previous);
    return "";
}

std::string shot::take(const World& world, const std::string& file) {
    // Only the size is set yet; capture fills in the pixels.
    Picture frame{world.config().screenWidth, world.config().screenHeight, {}};
    // A failed capture writes no file.
    if (std::string error = capture(world, frame.rgba); !error.empty()) return error;
    return writePng(file, frame);
}

void shot::registerCommand() {
    PlayScript::addCommand("shot", 1, [](World& world, const std::vector<std::string>& args) {
        return take(world, args.at(0));
    });
}
