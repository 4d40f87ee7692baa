#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game/GameComponents.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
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

    void pushButton(Uint32 type, Vec2 screen, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->id();
        e.button.which = mouse;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(screen.x);
        e.button.y = world->config().screenHeight - int(screen.y);  // windows count from the top
        SDL_PushEvent(&e);
    }
    void pushMotion(Vec2 screen) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window->id();
        e.motion.x = int(screen.x);
        e.motion.y = world->config().screenHeight - int(screen.y);
        SDL_PushEvent(&e);
    }
    // The pointer dragged by `by` over `frames` frames, whatever its buttons.
    void glide(Vec2 from, Vec2 by, int frames) {
        for (int i = 1; i <= frames; ++i) {
            pushMotion(from + by * (float(i) / float(frames)));
            pumpAndStep();
        }
    }
    const Touch* finger(int id) const {
        for (int i = 0; i < world->input().touchCount(); ++i)
            if (world->input().touch(i).fingerId == id) return &world->input().touch(i);
        return nullptr;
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

// A mouse makes a second finger: the right button puts a finger down, drags it while held and
// leaves it down where it is let go; the left button is then a second finger; the next right
// press lifts the first.
TEST_F(WindowTest, TheRightButtonLeavesAFingerDownForTheLeftToBeASecond) {
    pushButton(SDL_MOUSEBUTTONDOWN, {100, 100}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    ASSERT_NE(finger(0), nullptr);
    EXPECT_EQ(finger(0)->phase, TouchPhase::Began);
    glide({100, 100}, {40, 0}, 4);
    EXPECT_EQ(finger(0)->position, (Vec2{140, 100}));
    pushButton(SDL_MOUSEBUTTONUP, {140, 100}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    glide({140, 100}, {460, 200}, 3);
    ASSERT_NE(finger(0), nullptr);
    EXPECT_EQ(finger(0)->position, (Vec2{140, 100}));

    pushButton(SDL_MOUSEBUTTONDOWN, {600, 300});
    pumpAndStep();
    ASSERT_EQ(world->input().touchCount(), 2);
    EXPECT_EQ(finger(1)->position, (Vec2{600, 300}));
    glide({600, 300}, {0, -50}, 5);
    EXPECT_EQ(finger(1)->position, (Vec2{600, 250}));
    EXPECT_EQ(finger(0)->position, (Vec2{140, 100}));
    pushButton(SDL_MOUSEBUTTONUP, {600, 250});
    pumpAndStep();
    EXPECT_EQ(finger(1)->phase, TouchPhase::Ended);
    world->step();
    EXPECT_EQ(world->input().touchCount(), 1);

    pushButton(SDL_MOUSEBUTTONDOWN, {500, 250}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    ASSERT_NE(finger(0), nullptr);
    EXPECT_EQ(finger(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(finger(0)->position, (Vec2{140, 100}));
    pushButton(SDL_MOUSEBUTTONUP, {500, 250}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    EXPECT_EQ(world->input().touchCount(), 0);

    // The left button alone is the mouse, as before, and a right press then makes no finger.
    pushButton(SDL_MOUSEBUTTONDOWN, {300, 300});
    pumpAndStep();
    pushButton(SDL_MOUSEBUTTONDOWN, {300, 300}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    EXPECT_TRUE(world->input().mouseButton(0));
    EXPECT_EQ(world->input().touchCount(), 0);
    pushButton(SDL_MOUSEBUTTONUP, {300, 300});
    pushButton(SDL_MOUSEBUTTONUP, {300, 300}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    EXPECT_FALSE(world->input().mouseButton(0));
    EXPECT_EQ(world->input().touchCount(), 0);
}

// The level's shield gate wants both sliders held at their ends for four seconds: with the
// mouse, the right button drags one out and leaves it held there while the left drags the other.
TEST_F(WindowTest, AMouseDropsTheShieldGateThatWantsTwoFingers) {
    ASSERT_TRUE(world->openScene("Level1"));
    world->advance(2);
    Camera* camera = Camera::main(*world);
    ASSERT_TRUE(camera);
    camera->object().get<ZellOrbitCam>()->focusOnSide(world->find("focusRight"), 3, -90, 10);
    world->advance(3);
    auto onScreen = [&](const char* name) {
        Object* o = world->find(name);
        Vec3 p = camera->worldToScreenPoint(o->get<BoxCollider>()->shape().center);
        return Vec2{std::round(p.x), std::round(p.y)};
    };
    Vec2 left = onScreen("rearGateButL"), right = onScreen("rearGateButR");
    pushButton(SDL_MOUSEBUTTONDOWN, left, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    glide(left, {-60, 0}, 20);
    pushButton(SDL_MOUSEBUTTONUP, left + Vec2{-60, 0}, 0, SDL_BUTTON_RIGHT);
    pumpAndStep();
    pushMotion(right);
    pumpAndStep();
    pushButton(SDL_MOUSEBUTTONDOWN, right, 0, SDL_BUTTON_LEFT);
    pumpAndStep();
    glide(right, {60, 0}, 20);
    EXPECT_LT(world->find("rearGateButL")->transform().position().z, -1.9f);
    EXPECT_GT(world->find("rearGateButR")->transform().position().z, 1.9f);
    Object* shield = world->find("PowerShield");
    ASSERT_TRUE(shield);
    for (int i = 0; i < 64 * 5 && shield->activeSelf(); ++i) pumpAndStep();
    EXPECT_FALSE(shield->activeSelf());
}

}  // namespace
