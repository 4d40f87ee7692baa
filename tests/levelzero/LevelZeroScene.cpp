/*
 * Turns taps and clicks into injected mouse moves and button changes, each followed by a world
 * step, so the components see them frame by frame. Scene objects are aimed at through the main
 * camera, screen elements by their rectangle.
 */
#include "tests/levelzero/LevelZeroScene.h"

#include "app/game/GameComponents.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/UiRect.h"

namespace {
WorldConfig levelZeroData() {
    WorldConfig c;
    c.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/data";
    return c;
}
}  // namespace

// Opening a scene is a separate call, so that a test can fill the store first.
LevelZeroScene::LevelZeroScene() : world(levelZeroData()) { registerGameComponents(); }

void LevelZeroScene::open(const std::string& scene) {
    bool opened = world.openScene(scene);
    std::string errors;
    for (const Log::Line& line : world.log().lines()) errors += line.text + "\n";
    // When open() runs in a fixture's constructor, a failure here makes googletest skip the test
    // body; called from a body, it ends just this method.
    ASSERT_TRUE(opened) << errors;
    world.step();
    world.advance(2);  // the orbit camera settles on its start view
}

Object& LevelZeroScene::obj(const std::string& path) {
    Object* o = world.findAny(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

Vec2 LevelZeroScene::screenPointOf(Object& object) {
    Vec3 at = object.transform().position();
    if (auto* collider = object.get<Collider>()) at = collider->shape().center;
    Vec3 p = Camera::main(world)->worldToScreenPoint(at);
    return {p.x, p.y};
}

void LevelZeroScene::pointerAt(Vec2 p) {
    world.input().injectMouseMove(p);
    world.step();
}

void LevelZeroScene::press() {
    world.input().injectMouseButton(0, true);
    world.step();
}

void LevelZeroScene::release() {
    world.input().injectMouseButton(0, false);
    world.step();
}

// A tap takes three frames: move, press, release. Tests that count frames build on this.
void LevelZeroScene::tap(Object& object) {
    pointerAt(screenPointOf(object));
    press();
    release();
}

void LevelZeroScene::click(const std::string& path) {
    pointerAt(obj(path).get<UiRect>()->screenRect().center());
    press();
    release();
}

void LevelZeroScene::frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
}
