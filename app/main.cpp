// boxwork: opens the game's window on its menu, or runs headless, or plays a play script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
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

void usage() {
    std::puts(
        "usage: boxwork [--headless] [--script FILE] [--scene NAME] [--data DIR] [--save DIR|-]\n"
        "               [--lang CODE] [--screen WxH] [--frames N] [--pref KEY=NUMBER] [--quiet]\n"
        "               [--record-audio FILE] [--shot FILE]");
}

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
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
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
        else if (arg == "--frames") frames = std::atol(value().c_str());
        else if (arg == "--pref") {
            // A stored whole number set before the game starts (tests, walkthroughs of later boxes).
            std::string v = value();
            auto eq = v.find('=');
            char* end = nullptr;
            long n = eq == std::string::npos ? 0 : std::strtol(v.c_str() + eq + 1, &end, 10);
            if (eq == std::string::npos || eq == 0 || !end || *end) {
                std::fprintf(stderr, "--pref takes KEY=NUMBER\n");
                return 2;
            }
            prefs.emplace_back(v.substr(0, eq), int(n));
        }
        else if (arg == "--screen") {
            std::string v = value();
            if (std::sscanf(v.c_str(), "%dx%d", &config.screenWidth, &config.screenHeight) != 2 ||
                config.screenWidth <= 0 || config.screenHeight <= 0) {
                std::fprintf(stderr, "--screen takes WIDTHxHEIGHT\n");
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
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
        if (!recording->ok()) {
            std::fprintf(stderr, "cannot write %s\n", recordAudio.c_str());
            return 2;
        }
    }
    shot::registerCommand();
    World world(config);
    if (recording) world.audio().addSink(*recording);
    if (!quiet) world.log().echoTo(stdout);
    for (auto& [key, number] : prefs) world.store().setInt(key, number);
    if (!world.openScene(scene)) {
        std::fprintf(stderr, "boxwork: cannot open scene %s\n", scene.c_str());
        return 2;
    }
    if (window) return playInWindow(world, *window);

    if (!script.empty()) {
        PlayScript play(world, stdout);
        play.setEcho(!quiet);
        bool ok = play.runFile(script);
        std::printf("%s: %s\n", script.c_str(), ok ? "passed" : "FAILED");
        if (!ok) return 1;
    }
    for (long i = 0; i < frames && !world.app().quitRequested() && !world.sceneError(); ++i) world.step();
    if (!shotFile.empty())
        if (std::string error = shot::take(world, shotFile); !error.empty()) {
            std::fprintf(stderr, "--shot: %s\n", error.c_str());
            return 1;
        }
    return world.sceneError() ? 2 : 0;
}
