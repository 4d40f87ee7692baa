/*
 * Gives menu tests a private data directory, a World opened on it, and helpers that find objects
 * and drive the mouse. A test fills ints and floats, calls open, then moves time on; the helpers
 * use world, so none of them may run before open.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"
#include "localization/LocalizationComponents.h"
#include "shell/ShellComponents.h"

// The real menu scene and label table, with a bare box scene beside them, so the menu and the
// loader are tried on their own.
class MenuSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        registerLocalizationComponents();
        registerShellComponents();
        Varnel::LanguageManager::resetRun();
        // The process id keeps test processes that run at the same time out of each other's files.
        data = fs::temp_directory_path() / ("menu-" + std::to_string(::getpid()));
        fs::create_directories(data / "scenes");
        fs::create_directories(data / "resources");
        fs::path source = fs::path(BOXWORK_SOURCE_DIR) / "data";
        // Without overwrite_existing, copy_file reports an error when a directory left under the
        // same id already holds the file.
        fs::copy_file(source / "scenes/MainMenu.json", data / "scenes/MainMenu.json",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(source / "resources/LabelsData.json", data / "resources/LabelsData.json",
                      fs::copy_options::overwrite_existing);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before open reads it.
        std::ofstream(data / "scenes/baseScene.json")
            << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                                {"name": "UIButs", "children": [{"name": "B0", "active": false},
                                 {"name": "B1", "active": false}, {"name": "B2", "active": false},
                                 {"name": "B3", "active": false}, {"name": "B4", "active": false}]}]})";
    }
    void TearDown() override {
        // The world goes first, while the directory it was opened on still exists.
        world.reset();
        Varnel::LanguageManager::resetRun();
        std::filesystem::remove_all(data);
    }

    // Opens the menu on a device language, with stored values set first.
    void open(const std::string& language = "English") {
        WorldConfig config;
        config.dataDir = data.string();
        // On a second open the new world is built before the assignment destroys the old one, so
        // pointers into the old world end here.
        world = std::make_unique<World>(config);
        world->app().setSystemLanguage(language);
        for (auto& [key, value] : ints) world->store().setInt(key, value);
        for (auto& [key, value] : floats) world->store().setFloat(key, value);
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_TRUE(world->openScene("MainMenu"));
    }

    Object* find(const char* path) { return world->find(path); }
    template <class T>
    T* get(const char* path) {
        Object* o = world->findAny(path);
        return o ? o->get<T>() : nullptr;
    }
    std::string text(const char* path) {
        auto* t = get<UiText>(path);
        // A missing object or component shows up as a failed comparison and not as a null
        // dereference.
        return t ? t->text : "<no text>";
    }
    // A tap through the UI event system at the middle of an element.
    void tap(const char* path) {
        // The position is read once, before the steps. Press and release each get their own step
        // so that they arrive in separate frames, which makes a tap cost two frames of time.
        Vec2 p = get<UiRect>(path)->screenRect().center();
        world->input().injectMouseMove(p);
        world->input().injectMouseButton(0, true);
        world->step();
        world->input().injectMouseButton(0, false);
        world->step();
    }
    void press(const char* path) {
        world->input().injectMouseMove(get<UiRect>(path)->screenRect().center());
        world->input().injectMouseButton(0, true);
        world->step();
    }
    void release() {
        world->input().injectMouseButton(0, false);
        world->step();
    }

    std::filesystem::path data;
    // Written to the store on every open, so a test that opens in a loop has to assign new values
    // each round.
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::unique_ptr<World> world;
};
