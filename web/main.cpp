// boxwork in the browser: the game on the page's canvas through WebGL 2, played by touch, mouse
// and keys, stepped on the browser's animation frames, its store kept in IndexedDB.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/game/GameComponents.h"
#include "engine/Application.h"
#include "engine/PlayScript.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "frontend/FrameBudget.h"
#include "frontend/FrameClock.h"
#include "render/Gl.h"
#include "frontend/InputFeed.h"
#include "frontend/KeyNames.h"
#include "render/Letterbox.h"
#include "render/DrawReports.h"
#include "render/Renderer.h"
#include "web/WebAudioSink.h"

namespace {

const char* const kCanvas = "#canvas";

struct Game {
    std::unique_ptr<World> world;
    std::unique_ptr<InputFeed> feed;
    std::unique_ptr<FrameClock> clock;
    // The page's events, each with the time it happened (ms on the page's clock), waiting for
    // the game frame of that time.
    std::deque<std::pair<double, std::function<void()>>> input;
    DrawReports reports{stderr};
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<WebAudioSink> sound;
    FrameBudget budget;
    std::string dataDir;
    bool contextLost = false;  // the browser took the GL context away: nothing steps or draws
    int width = 0, height = 0;  // the canvas's drawing buffer, in device pixels
    double cssWidth = 1, cssHeight = 1;  // and its size on the page
    double frameMs = 0;         // time spent in frames since the figures were last read
    int frames = 0;
    bool drawn = false;  // the first frame is on the page
};
Game game;

std::string browserLanguage() {
    char code[64] = {};
    EM_ASM({ stringToUTF8(navigator.language || "en", $0, $1); }, code, int(sizeof code));
    return code;
}

// The store's folder lives in memory; each write is copied to IndexedDB at once, so a tab
// closed right after a write keeps it.
void keepStore() {
    EM_ASM({
        FS.syncfs(false, function(err) {
            if (!err) return;
            console.warn("store not kept: " + err);
            boxworkStorageLost();
        });
    });
}

void openLink(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

// The canvas fills the page; its drawing buffer follows the page's size, at the pixel ratio the
// frame budget allows.
void fitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    double ratio = game.budget.ratio(emscripten_get_device_pixel_ratio());
    int width = int(cssWidth * ratio + 0.5), height = int(cssHeight * ratio + 0.5);
    if (width <= 0 || height <= 0 || (width == game.width && height == game.height)) return;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    game.width = width;
    game.height = height;
    game.cssWidth = cssWidth;
    game.cssHeight = cssHeight;
    game.feed->resize(int(cssWidth), int(cssHeight));
}

// An event reaches the game in the frame due at its own time. A redraw steps two or three frames
// on a slow phone: given all to the first of them, a double tap's two releases could stand a
// whole redraw further apart than the finger made them.
void atTimeOf(double eventMs, std::function<void()> deliver) { game.input.emplace_back(eventMs, std::move(deliver)); }

void deliverInputUpTo(double seconds) {
    while (!game.input.empty() && game.input.front().first <= seconds * 1000) {
        game.input.front().second();
        game.input.pop_front();
    }
}

void startClock() {
    game.clock = std::make_unique<FrameClock>(*game.world);
    game.clock->setBeforeStep(deliverInputUpTo);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? TouchPhase::Began
                       : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                                                             : TouchPhase::Ended;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        float fx = float(t.targetX / cssWidth), fy = float(t.targetY / cssHeight);
        atTimeOf(e->timestamp, [id = t.identifier, phase, fx, fy] { game.feed->finger(id, phase, fx, fy); });
    }
    return EM_TRUE;  // no mouse events made up from the touch: the engine reports touches as the mouse
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    float x = float(e->targetX), y = float(e->targetY);
    // The page numbers the buttons left, middle, right; the feed left, right, middle.
    int button = e->button == 1 ? 2 : e->button == 2 ? 1 : e->button;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) atTimeOf(e->timestamp, [x, y] { game.feed->mouseMove(x, y); });
    else
        atTimeOf(e->timestamp, [button, down = type == EMSCRIPTEN_EVENT_MOUSEDOWN, x, y] {
            game.feed->mouseButton(button, down, x, y);
        });
    return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void*) {
    float notches = e->deltaY < 0 ? 1.0f : e->deltaY > 0 ? -1.0f : 0.0f;
    atTimeOf(e->mouse.timestamp, [notches] { game.feed->wheel(notches); });
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    const char* name = engineKeyName(e->key);
    if (!name) return EM_FALSE;
    if (!e->repeat)
        atTimeOf(e->timestamp, [name, down = type == EMSCRIPTEN_EVENT_KEYDOWN] { game.feed->key(name, down); });
    return EM_TRUE;
}

bool openGl() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.antialias = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);
    return true;
}

// A lost context takes every texture, buffer and shader with it: the drawing goes with it (its
// deletes are no-ops now), and the game's clock stands until the browser gives a context back.
EM_BOOL onContextLost(int, const void*, void*) {
    game.renderer.reset();
    game.contextLost = true;
    return EM_TRUE;  // asks the browser for it back
}

// Back again: the drawing made anew, as at the start (a new context record, so that its
// extensions are on again), and play going on from where it stood.
EM_BOOL onContextRestored(int, const void*, void*) {
    if (!openGl()) return EM_TRUE;
    game.renderer = std::make_unique<Renderer>(game.dataDir, game.reports);
    startClock();
    game.contextLost = false;
    return EM_TRUE;
}

void listen() {
    emscripten_set_touchstart_callback(kCanvas, nullptr, true, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, true, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, true, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, true, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, true, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, onMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, true, onMouse);
    emscripten_set_wheel_callback(kCanvas, nullptr, true, onWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, onKey);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, true, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, true, onContextRestored);
}

EM_BOOL frame(double now, void*) {
    if (game.contextLost) return EM_TRUE;
    double began = emscripten_get_now();
    game.budget.shown(now, emscripten_get_device_pixel_ratio());
    fitCanvas();
    game.clock->advanceTo(now / 1000.0);
    if (game.world->app().quitRequested()) {
        EM_ASM({ boxworkQuit(); });
        return EM_FALSE;
    }
    if (game.renderer) {
        game.renderer->draw(*game.world, game.width, game.height);
        if (!game.drawn) EM_ASM({ boxworkDrawn(); });
        game.drawn = true;
    }
    game.frameMs += emscripten_get_now() - began;
    ++game.frames;
    return EM_TRUE;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void boxworkStart() {
    WorldConfig config;
    config.dataDir = "/data";
    config.saveDir = "/save";
    config.language = browserLanguage();
    game.dataDir = config.dataDir;
    registerGameComponents();
    game.world = std::make_unique<World>(config);
    World& world = *game.world;
    world.log().echoTo(stdout);
    world.store().setOnWritten(keepStore);
    world.app().setLinkOpener(openLink);
    game.feed = std::make_unique<InputFeed>(world);
    startClock();
    game.sound = std::make_unique<WebAudioSink>(world);
    if (openGl()) game.renderer = std::make_unique<Renderer>(config.dataDir, game.reports);
    else EM_ASM({ boxworkNoWebGl(); });
    fitCanvas();
    listen();
    if (!world.openScene("MainMenu")) return;
    emscripten_request_animation_frame_loop(frame, nullptr);
    EM_ASM({ window.boxworkReady = true; });
}

// The browser's back button: one press of the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void boxworkBack() {
    atTimeOf(emscripten_get_now(), [] {
        game.feed->key("escape", true);
        game.feed->key("escape", false);
    });
}

// For the page's tests: a play-script line run against the live game ("" when it holds, else
// what it printed), and where a play-script target shows on the page ("x,y" in CSS pixels from
// the top left, or "").
extern "C" EMSCRIPTEN_KEEPALIVE const char* boxworkRun(const char* line) {
    static std::string said;
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    bool ok = PlayScript(*game.world, out).run(line, "page");
    std::fclose(out);
    said = ok ? "" : std::string(text, size);
    std::free(text);
    return said.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* boxworkTarget(const char* target) {
    static std::string where;
    where = "";
    if (auto p = PlayScript(*game.world, stdout).target(target)) {
        const WorldConfig& screen = game.world->config();
        Vec2 at = Letterbox::fit(screen.screenWidth, screen.screenHeight, int(game.cssWidth), int(game.cssHeight))
                      .toFrame(p->x, p->y);
        where = std::to_string(at.x) + "," + std::to_string(game.cssHeight - at.y);
    }
    return where.c_str();
}

// The colour drawn now at a point of the page ("r,g,b"), from a frame drawn for the asking: the
// page's own buffer is gone once the browser has shown it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* boxworkPixel(double x, double y) {
    static std::string rgb;
    unsigned char p[4] = {};
    if (game.renderer) {
        game.renderer->draw(*game.world, game.width, game.height);
        double ratio = double(game.width) / game.cssWidth;
        glReadPixels(int(x * ratio), int((game.cssHeight - y) * ratio), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    }
    rgb = std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    return rgb.c_str();
}

// The game's time in seconds: the test waits on it, so a slow machine's fewer frames wait longer.
extern "C" EMSCRIPTEN_KEEPALIVE double boxworkTime() { return game.world ? game.world->time() : 0; }

// Since the last call: the frames drawn and the mean time of one (steps and drawing), in
// milliseconds, as "frames,ms".
extern "C" EMSCRIPTEN_KEEPALIVE const char* boxworkFrames() {
    static std::string figures;
    figures = std::to_string(game.frames) + "," + std::to_string(game.frames ? game.frameMs / game.frames : 0);
    game.frameMs = 0;
    game.frames = 0;
    return figures.c_str();
}

int main() {
    // The saved store is read back from IndexedDB before the game starts.
    EM_ASM({
        FS.mkdir("/save");
        FS.mount(IDBFS, {}, "/save");
        FS.syncfs(true, function(err) {
            if (err) {
                console.warn("store not read: " + err);
                boxworkStorageLost();
            }
            ccall("boxworkStart", null, [], []);
        });
    });
    emscripten_exit_with_live_runtime();
}
