/*
 * Keeps the side colliders in step with the orbit camera's focus. Focusing a side turns its
 * collider off and flies the camera by the table; once the camera reports an empty focus, update
 * turns all four back on.
 */
#include "levelzero/TestBox.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/World.h"

namespace {
// The rows differ only in the name, which must match the focus object's name, and in the value
// that steps by 90 from 5 to 275.
constexpr std::array<FocusEntry, 4> focusTable{{
    {"focus_0", false, 1, 5, 10, 0},
    {"focus_90", false, 1, 95, 10, 0},
    {"focus_180", false, 1, 185, 10, 0},
    {"focus_270", false, 1, 275, 10, 0},
}};
}  // namespace

void TestBox::update() {
    // The camera's focus name overrides the local one; without an orbit camera the name set by
    // FocusOnElement stays.
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    if (!CurrentFocus.empty()) return;
    for (const ObjectRef& focus : {Focus0, Focus90, Focus180, Focus270}) setBoxCollider(focus.get(), true);
}

void TestBox::FocusOnElement(Object* focus) {
    if (!focus) return;
    CurrentFocus = focus->name();
    // Done before the camera check, so the collider goes off even when there is no camera to fly.
    setBoxCollider(focus, false);
    ZellOrbitCam* camera = mainOrbitCam(world());
    if (!camera) return;
    if (CurrentFocus == "focus_0") camera->SetMinZoom(1);
    flyByFocusTable(*camera, *focus, focusTable);
}

void TestBox::unFocus() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->unFocusCamera();
}

void TestBox::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void TestBox::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

void TestBox::bind(Binder<TestBox>& b) {
    b.field("Focus0", &TestBox::Focus0);
    b.field("Focus90", &TestBox::Focus90);
    b.field("Focus180", &TestBox::Focus180);
    b.field("Focus270", &TestBox::Focus270);
    b.field("CurrentFocus", &TestBox::CurrentFocus);
    b.method("FocusOnElement", &TestBox::FocusOnElement);
    b.method("unFocus", &TestBox::unFocus);
    b.method("EnableBoxCollider", &TestBox::EnableBoxCollider);
    b.method("DisableBoxCollider", &TestBox::DisableBoxCollider);
    b.method("BoxPreOpen", &TestBox::BoxPreOpen);
    b.method("BoxOpen", &TestBox::BoxOpen);
}
