/*
 * Drives the real scene for the tests: it opens the scene on a stored box, turns scene objects
 * into screen points, and feeds the world mouse and key input. The input helpers inject a change
 * and then step the world, so the scene meets each change in a frame of its own. Clicks, taps and
 * drags are built from those steps and end with the button up. The remaining methods read state
 * from the live scene or check a focus call against the camera, so open() has to run before
 * anything that looks up a scene object.
 */
#include "tests/boxshell/BoxScene.h"

#include <gtest/gtest.h>

#include "boxes/BoxComponents.h"
#include "camera/CameraComponents.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "localization/LocalizationComponents.h"
#include "engine/UiText.h"
#include "localization/MultiLangTextUI.h"
#include "shell/BoxSceneExpects.h"
#include "shell/Loading.h"
#include "shell/MusicController.h"
#include "shell/ShellComponents.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "shell/HintController.h"

namespace {
WorldConfig boxData() {
    WorldConfig c;
    c.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/data";
    return c;
}
}  // namespace

// Runs for each BoxScene built, and gtest builds a new fixture for each test, so the functions
// called here must stand being repeated in one process.
void registerBoxSceneComponents() {
    registerShellComponents();
    registerCameraComponents();
    registerLocalizationComponents();
    registerBoxSceneExpects();
    registerBoxComponents();
}

BoxScene::BoxScene() : world(boxData()) { registerBoxSceneComponents(); }

void BoxScene::open(int box, float audio) {
    // Both values go into the store before the scene opens, so the start pass already finds them
    // there.
    world.store().setInt("CurrentBox", box);
    world.store().setFloat("Audio", audio);
    ASSERT_TRUE(world.openScene("baseScene"));
    world.step();  // the start pass
}

ImageFade& BoxScene::fade() { return *obj("GUI").get<ImageFade>(); }

InventoryScript& BoxScene::inventory() { return *obj("GUI/Inventory").get<InventoryScript>(); }

Object& BoxScene::obj(const std::string& path) {
    Object* o = world.findAny(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

std::vector<std::string> BoxScene::slots() { return inventory().Inventory; }

Vec2 BoxScene::centreOf(const std::string& path) { return obj(path).get<UiRect>()->screenRect().center(); }

// Three frames: move, press, release. The pointer is over its target a frame before the button
// goes down.
void BoxScene::clickAt(Vec2 p) {
    world.input().injectMouseMove(p);
    world.step();
    world.input().injectMouseButton(0, true);
    world.step();
    world.input().injectMouseButton(0, false);
    world.step();
}

void BoxScene::click(const std::string& path) { clickAt(centreOf(path)); }

// The result holds only for the camera's present position; ask again once the view has moved.
Vec2 BoxScene::screenPointOf(Object& object) {
    Vec3 p = Camera::main(world)->worldToScreenPoint(object.transform().position());
    return {p.x, p.y};
}

void BoxScene::tap(Object& object) { clickAt(screenPointOf(object)); }

// The releases fall seven frames apart: four idle, then move, press and release. The point is
// projected again for the second tap in case the first one moved the view.
void BoxScene::doubleTap(Object& object) {
    clickAt(screenPointOf(object));
    frames(4);
    clickAt(screenPointOf(object));
}

void BoxScene::drag(Vec2 from, Vec2 to) {
    world.input().injectMouseMove(from);
    world.step();
    world.input().injectMouseButton(0, true);
    world.step();
    // Eight equal moves, the last exactly on `to`: from x 960 to 320 the pointer goes 880, 800 and
    // so on down to 320. The float divisor matters, as i / 8 would stay 0 until the last move.
    for (int i = 1; i <= 8; ++i) {
        world.input().injectMouseMove(from + (to - from) * (i / 8.0f));
        world.step();
    }
    world.input().injectMouseButton(0, false);
    world.step();
}

void BoxScene::key(const std::string& name) {
    world.input().injectKey(name, true);
    world.step();
    world.input().injectKey(name, false);
    world.step();
}

void BoxScene::frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
}

bool BoxScene::blocked() { return obj("BLOCKER").get("BoxCollider")->enabled(); }

float BoxScene::panelX(const std::string& path) { return obj(path).transform().position().x; }

float BoxScene::panelY(const std::string& path) { return obj(path).transform().position().y; }

// The world owns both objects. The child's name is what loaderTitle() looks up, so the two must
// agree.
Object& BoxScene::makeLoader() {
    Object* loader = world.create("Loader");
    loader->add<Loading>();
    loader->add<MusicController>();
    loader->add("AudioSource");
    Object* title = world.create("Stage_Info", loader);
    title->add<UiText>();
    title->add<Varnel::MultiLangTextUI>();
    return *loader;
}

std::string BoxScene::loaderTitle(Object& loader) { return loader.child("Stage_Info")->get<UiText>()->text; }

ZellOrbitCam& BoxScene::camera() { return *Camera::main(world)->object().get<ZellOrbitCam>(); }

int BoxScene::hint() { return obj("HINTS").get<HintController>()->ShowHint; }

bool BoxScene::colliderOn(const std::string& path) { return obj(path).get<BoxCollider>()->enabled(); }

// Leaves the button as it is, so between button(true) and button(false) this drags.
void BoxScene::pointerAt(Vec2 p) {
    world.input().injectMouseMove(p);
    world.step();
}

void BoxScene::button(bool down) {
    world.input().injectMouseButton(0, down);
    world.step();
}

void BoxScene::expectFocusSteps(Object& point, const char* name, bool moves,
                                const std::function<void(Object*)>& focusOnElement,
                                const std::function<std::string()>& currentFocus) {
    point.setName(name);
    // Switched on first, so that finding it off below proves the focus call did it.
    point.get<BoxCollider>()->setEnabled(true);
    focusOnElement(&point);
    EXPECT_EQ(currentFocus(), name);
    EXPECT_FALSE(point.get<BoxCollider>()->enabled());
    EXPECT_EQ(camera().GetMinZoom(), 1);
    // The controller records even a name its table lacks, while the camera's focus stays empty.
    // That holds only if the camera was unfocused before the call.
    EXPECT_EQ(camera().CurrentFocus, moves ? name : "");
}

void BoxScene::expectFocusTable(Object& point, std::span<const FocusCase> cases,
                                const std::function<void(Object*)>& focusOnElement,
                                const std::function<std::string()>& currentFocus) {
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts unfocused with a minimum zoom of 3, so the 1 checked later cannot be
        // left over from the case before. The target zoom is read after this reset, not before it.
        camera().unFocusCamera();
        camera().SetMinZoom(3);
        float zoomBefore = camera().itsTargetZoom;
        expectFocusSteps(point, c.name, c.moves, focusOnElement, currentFocus);
        // A name outside the table must leave the target zoom untouched; its row's zoom, yaw and
        // pitch are never compared.
        EXPECT_EQ(camera().itsTargetZoom, c.moves ? c.zoom : zoomBefore);
        if (!c.moves) continue;
        EXPECT_EQ(camera().itsTargetRotationLeftRight, c.yaw);
        EXPECT_EQ(camera().itsTargetRotationUpDown, c.pitch);
    }
}
