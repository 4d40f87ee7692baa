// boxwork: opens the game's window on its menu, or runs headless, or plays a play script.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/GameComponents.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/PlayScript.h"
#include "engine/Store.h"
#include "engine/WavRecorder.h"
#include "engine/World.h"
#include "desktop/AudioDevice.h"
#include "frontend/FrameClock.h"
#include "frontend/InputFeed.h"
#include "render/DrawReports.h"
#include "render/Renderer.h"
#include "desktop/SdlWindow.h"
#include "desktop/Shot.h"

namespace {

void usage(std::FILE* out) {
    std::fputs(
        "usage: boxwork [--headless] [--script FILE] [--scene NAME] [--data DIR] [--save DIR|-]\n"
        "               [--lang CODE] [--screen WxH] [--frames N] [--pref KEY=NUMBER] [--quiet]\n"
        "               [--record-audio FILE] [--shot FILE]\n",
        out);
}

// A bad command line: what was wrong, the usage, and the exit code for it.
int refuse(const std::string& why) {
    std::fprintf(stderr, "boxwork: %s\n", why.c_str());
    usage(stderr);
    return 2;
}

// The whole text a whole number within lo..hi, or nothing.
std::optional<long long> wholeNumber(const std::string& text, long long lo, long long hi) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE || *end || end == text.c_str() || n < lo || n > hi) return std::nullopt;
    return n;
}

// A screen within what a frame buffer can hold: each side at most 65535 pixels, and no more
// pixels than an 8192 by 8192 one (a shot of it is 256 MB).
constexpr long long kMostScreenSide = 65535, kMostScreenPixels = 8192LL * 8192;

std::string defaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/boxwork";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/boxwork";
    return ".boxwork";
}

std::string defaultDataDir() {
    if (std::filesystem::exists("data/scenes")) return "data";
    return std::string(BOXWORK_SOURCE_DIR) + "/data";
}

// The game in its window from the menu, stepped in real time, until it quits or the window
// is closed.
int playInWindow(World& world, SdlWindow& window) {
    DrawReports reports(stderr);
    Renderer renderer(world.config().dataDir, reports);
    InputFeed feed(world);
    window.reportSize(feed);
    FrameClock clock(world);
    AudioDevice sound(world);
    while (!world.app().quitRequested() && !world.sceneError()) {
        window.pumpEvents(feed);
        clock.advanceTo(window.seconds());
        int width = 0, height = 0;
        window.drawableSize(width, height);
        renderer.draw(world, width, height);
        window.present();
    }
    return world.sceneError() ? 2 : 0;
}

// What one run does once its world is made.
struct Run {
    std::string scene, script, shotFile;
    long frames;
    bool quiet;
    std::vector<std::pair<std::string, int>> prefs;
};

// The run in a world of its own, gone before the recording closes; the exit code.
int playOnce(const WorldConfig& config, const Run& run, SdlWindow* window, WavRecorder* recording) {
    World world(config);
    if (recording) world.audio().addSink(*recording);
    if (!run.quiet) world.log().echoTo(stdout);
    for (auto& [key, number] : run.prefs) world.store().setInt(key, number);
    if (!world.openScene(run.scene)) {
        std::fprintf(stderr, "boxwork: cannot open scene %s\n", run.scene.c_str());
        return 2;
    }
    if (window) return playInWindow(world, *window);

    if (!run.script.empty()) {
        PlayScript play(world, stdout);
        play.setEcho(!run.quiet);
        bool ok = play.runFile(run.script);
        std::printf("%s: %s\n", run.script.c_str(), ok ? "passed" : "FAILED");
        if (!ok) return 1;
    }
    for (long i = 0; i < run.frames && !world.app().quitRequested() && !world.sceneError(); ++i) world.step();
    if (!run.shotFile.empty())
        if (std::string error = shot::take(world, run.shotFile); !error.empty()) {
            std::fprintf(stderr, "--shot: %s\n", error.c_str());
            return 1;
        }
    return world.sceneError() ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    WorldConfig config;
    config.dataDir = defaultDataDir();
    config.saveDir = defaultSaveDir();
    std::string script;
    std::string scene = "MainMenu";
    std::string recordAudio;
    std::string shotFile;  // written at the end of the run
    long frames = -1;
    bool headless = false;
    bool quiet = false;
    bool saveGiven = false;
    std::vector<std::pair<std::string, int>> prefs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) std::exit(refuse(arg + " needs a value"));
            return argv[++i];
        };
        if (arg == "--headless") headless = true;
        else if (arg == "--quiet") quiet = true;
        else if (arg == "--script") script = value();
        else if (arg == "--scene") scene = value();
        else if (arg == "--record-audio") recordAudio = value();
        else if (arg == "--shot") shotFile = value();
        else if (arg == "--data") config.dataDir = value();
        else if (arg == "--save") {
            config.saveDir = value();
            saveGiven = true;
            if (config.saveDir == "-") config.saveDir.clear();  // a store in memory only
        }
        else if (arg == "--lang") config.language = value();
        else if (arg == "--frames") {
            std::string v = value();
            auto n = wholeNumber(v, 0, 1000000000);
            if (!n) return refuse("--frames takes a whole number from 0 to 1000000000, not \"" + v + "\"");
            frames = long(*n);
        } else if (arg == "--pref") {
            // A stored whole number set before the game starts (tests, walkthroughs of later boxes).
            std::string v = value();
            auto eq = v.find('=');
            auto n = eq == std::string::npos ? std::nullopt : wholeNumber(v.substr(eq + 1), INT_MIN, INT_MAX);
            if (eq == 0 || !n) return refuse("--pref takes KEY=NUMBER, a whole number within int range, not \"" + v + "\"");
            prefs.emplace_back(v.substr(0, eq), int(*n));
        } else if (arg == "--screen") {
            std::string v = value();
            auto x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : wholeNumber(v.substr(0, x), 1, kMostScreenSide);
            auto h = x == std::string::npos ? std::nullopt : wholeNumber(v.substr(x + 1), 1, kMostScreenSide);
            if (!w || !h || *w * *h > kMostScreenPixels)
                return refuse("--screen takes WIDTHxHEIGHT, each side 1 to " + std::to_string(kMostScreenSide) +
                              " and at most " + std::to_string(kMostScreenPixels) + " pixels, not \"" + v + "\"");
            config.screenWidth = int(*w);
            config.screenHeight = int(*h);
        } else if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else {
            return refuse("unknown argument " + arg);
        }
    }
    if (!script.empty() && !std::filesystem::is_regular_file(script)) return refuse("--script " + script + ": not a file");
    // A plain start opens the window; a script or a frame count runs as it does headless.
    std::unique_ptr<SdlWindow> window;
    if (!headless && script.empty() && frames < 0) {
        std::string why;
        window = SdlWindow::open("boxwork", config.screenWidth, config.screenHeight, why);
        if (!window) std::printf("boxwork: %s; playing the road headless\n", why.c_str());
    }

    // With no window, a plain start plays the road from the menu into box 1; it starts from a
    // fresh store so that it can be played again and again.
    std::string road = config.dataDir + "/play/road.play";
    bool playRoad = !window && script.empty() && frames < 0 && scene == "MainMenu" && std::filesystem::exists(road);
    if (playRoad) {
        script = road;
        if (!saveGiven) config.saveDir.clear();
    } else if (!window && script.empty() && frames < 0) {
        frames = 600;
    }

    registerGameComponents();
    // Before the world, so that it outlives the world's last frame.
    std::unique_ptr<WavRecorder> recording;
    if (!recordAudio.empty()) {
        recording = std::make_unique<WavRecorder>(recordAudio);
        if (std::string error = recording->error(); !error.empty()) {
            std::fprintf(stderr, "--record-audio: %s\n", error.c_str());
            return 2;
        }
    }
    shot::registerCommand();
    Run run{scene, script, shotFile, frames, quiet, prefs};
    int code = playOnce(config, run, window.get(), recording.get());
    // The last samples and the header reach the disk only now: a full disk shows here.
    if (recording)
        if (std::string error = recording->close(); !error.empty()) {
            std::fprintf(stderr, "--record-audio: %s\n", error.c_str());
            if (code == 0) code = 1;
        }
    return code;
}
