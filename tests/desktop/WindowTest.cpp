#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game/GameComponents.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "frontend/InputFeed.h"
#include "desktop/SdlWindow.h"

namespace {

// Window events as SDL delivers them, through the window's own pump. Runs on SDL's offscreen
// driver, so no display is needed.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        registerGameComponents();
        WorldConfig config;
        config.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/data";
        config.language = "en";
        world = std::make_unique<World>(config);
        std::string why;
        window = SdlWindow::open("boxwork", 1280, 720, why);
        ASSERT_TRUE(window) << why;
        feed = std::make_unique<InputFeed>(*world);
        window->reportSize(*feed);
        ASSERT_TRUE(world->openScene("MainMenu"));
    }

    void pushButton(Uint32 type, Vec2 screen, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->id();
        e.button.which = mouse;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(screen.x);
        e.button.y = world->config().screenHeight - int(screen.y);  // windows count from the top
        SDL_PushEvent(&e);
    }
    void pumpAndStep() {
        window->pumpEvents(*feed);
        world->step();
    }

    std::unique_ptr<World> world;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<InputFeed> feed;
};

TEST_F(WindowTest, AClickOnTheStartButtonStartsTheGame) {
    EXPECT_EQ(world->config().screenWidth, 1280);
    EXPECT_EQ(world->config().screenHeight, 720);
    world->advance(3);  // the menu slides in
    Object* start = world->find("StartButton");
    ASSERT_TRUE(start && start->get<UiRect>());
    Vec2 p = start->get<UiRect>()->screenRect().center();

    pushButton(SDL_MOUSEBUTTONDOWN, p);
    pumpAndStep();
    EXPECT_TRUE(world->input().mouseButtonDown(0));
    pushButton(SDL_MOUSEBUTTONUP, p);
    pumpAndStep();
    EXPECT_TRUE(world->log().contains("NewGame"));
    world->advance(4);
    EXPECT_EQ(world->sceneName(), "baseScene");
}

// A finger also comes as SDL's own mouse press; only the finger counts.
TEST_F(WindowTest, TheMouseMadeFromAFingerIsLeftOut) {
    pushButton(SDL_MOUSEBUTTONDOWN, {640, 360}, SDL_TOUCH_MOUSEID);
    pumpAndStep();
    EXPECT_FALSE(world->input().mouseButton(0));
    EXPECT_EQ(world->input().touchCount(), 0);
}

}  // namespace
