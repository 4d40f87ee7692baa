/*
 * Runs the tutorial tips from a few public fields, such as CurrentFocus, beenFocused and
 * boxPreopened, which update reads every frame and this class never writes. ShowTip holds "Camera"
 * from start until the first focus, then "Hint". To show a tip, its object is switched on and a
 * fade routine started; all fades share fadeTip, which colours the parts frame by frame and ends
 * in tipFadedIn or tipFadedOut. Those two chain the opening: the camera tip fades in, is hidden
 * 7.5 seconds later, and its fade out brings up the focus tip.
 */
#include "shell/TutorialController.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "shell/ShellLinks.h"

namespace {

// Reads the tip's own switch, so a tip under an inactive parent still counts as active; an empty
// handle counts as inactive.
bool isActive(const ObjectRef& o) { return o && o->activeSelf(); }

void setActive(const ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

// A tip's first and third images are black, its second image and its text white.
void colourParts(const Ref<UiImage>& a, const Ref<UiImage>& b, const Ref<UiImage>& c, const Ref<UiText>& text,
                 float alpha) {
    // Each handle may be empty, which the inventory tip relies on, as it has only a back and a
    // text.
    if (a) a->colour = {0, 0, 0, alpha};
    if (b) b->colour = {1, 1, 1, alpha};
    if (c) c->colour = {0, 0, 0, alpha};
    if (text) text->colour = {1, 1, 1, alpha};
}

// The screen rectangle that the rects of a group and of everything under it cover.
ScreenRect extentOf(const Object& group) {
    Vec3 at = group.transform().position();
    // Starting from the group's own position keeps that point inside the result, so the margins
    // that placeUnfocusTip measures from it are never negative.
    Vec2 low{at.x, at.y}, high = low;
    // A lambda cannot call itself by name here, so it is handed to itself as a parameter. Inactive
    // children are measured too.
    auto cover = [&](const Object& o, auto& self) -> void {
        if (const UiRect* rect = o.get<UiRect>()) {
            ScreenRect r = rect->screenRect();
            low = {std::min(low.x, r.x), std::min(low.y, r.y)};
            high = {std::max(high.x, r.max().x), std::max(high.y, r.max().y)};
        }
        for (const Object* child : o.children()) self(*child, self);
    };
    cover(group, cover);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void TutorialController::start() {
    ShowTip = "Camera";
    placeUnfocusTip();
    if (Object* loader = world().find("Loader")) {
        setLoaderLevelLoaded(*loader);
        if (Component* loading = loader->get("Loading")) loading->invoke("ChangeLoadText", 1);
        playAudio(*loader);
    } else {
        world().log().write("Null Loader");
    }
}

void TutorialController::update() {
    // ShowTip changes on the first focus so that a camera fade still running does not bring up the
    // focus tip when it ends.
    if (beenFocused && ShowTip == "Camera") {
        ShowTip = "Hint";
        if (isActive(CameraTip)) CameraTip->setActive(false);
    }
    if (keyHeld(world(), "up")) startRoutine(FadeFocusTip(false));
    if (keyHeld(world(), "down")) startRoutine(FadeFocusTip(true));

    Object* camera = mainCamera(world());
    float pitch = camera ? camera->transform().eulerAngles().x : 0;
    bool wantShown = pitch > 16 && FocusTip && FocusTip->activeInHierarchy() && !beenFocused;
    bool wantFaded = !wantShown;
    // f_tip_show is the last state asked for, with true meaning faded, so a fade starts only on a
    // change. After CallFocusTip it is false: at a pitch of 10 wantFaded is true and a fade out
    // starts once, while at 20 both are false and nothing starts.
    if (wantFaded != f_tip_show) {
        startRoutine(FadeFocusTip(wantFaded));
        f_tip_show = wantFaded;
    }

    // This holds for many frames and asks again in each; ShowHintTip repeats the tests on arrival,
    // so calls that find the tip already on do nothing.
    if (CurrentFocus == "focus_lock" && !isActive(UnlockTip) && !boxPreopened) invoke("ShowHintTip", 5);
    if (CurrentFocus == "focus_lock" && isActive(UnlockTip) && boxPreopened) startRoutine(UnlockHintTip(true));
    // Once the lock is open the unlock tip gives way at once. Showing the unfocus tip makes this
    // condition false, so it does not restart the fade on the next frame.
    if (CurrentFocus == "focus_lock" && !isActive(UnfocusTip) && boxPreopened) {
        setActive(UnlockTip, false);
        showUnfocusTip();
    }
    if (CurrentFocus == "focus_button" && !isActive(UnfocusTip) && !boxPreopened) showUnfocusTip();
}

// Callers check first that the tip is inactive, because each call begins another fade in.
void TutorialController::showUnfocusTip() {
    setActive(UnfocusTip, true);
    placeUnfocusTip();
    startRoutine(UnfocusCameraTip(false));
}

// Beside the unfocus button, on the side with more room and level with it, so neither the
// button nor the middle of the view is hidden; above or below it when neither side has room.
// Always whole on the screen, and placed again each time it shows, wherever the button is by then.
void TutorialController::placeUnfocusTip() {
    // Without the tip, the button or the button's rect there is nothing to measure, and the tip
    // stays where it is.
    const UiRect* button = UnfocusBut ? UnfocusBut->object().get<UiRect>() : nullptr;
    if (!UnfocusTip || !button) return;
    constexpr float gap = 8;
    const float width = float(screenWidth(world())), height = float(screenHeight(world()));
    ScreenRect to = button->screenRect();
    Vec3 at = UnfocusTip->transform().position();
    ScreenRect tip = extentOf(*UnfocusTip);
    // setPosition moves the tip's origin, not its corner, so the reach to each side of the origin
    // is needed. With the origin at x = 100 and the tip covering 60 to 180, left is 40 and right
    // is 80.
    float left = at.x - tip.x, right = tip.max().x - at.x;
    float below = at.y - tip.y, above = tip.max().y - at.y;
    // std::clamp needs its lower bound not above its upper one, and the max ensures that. On a
    // screen 100 wide with left and right both 60, the bounds would be 68 and 32; the upper
    // becomes 68, so a tip too wide keeps its left edge at the gap.
    auto onScreenX = [&](float x) { return std::clamp(x, left + gap, std::max(left + gap, width - right - gap)); };
    auto onScreenY = [&](float y) { return std::clamp(y, below + gap, std::max(below + gap, height - above - gap)); };
    float roomLeft = to.x - gap, roomRight = width - to.max().x - gap;
    float x, y;
    // On a screen 800 wide, with the button from 700 to 780 and a tip reaching 100 each way,
    // roomLeft is 692 and roomRight 12. The left side is taken and x is 592, so the tip covers 492
    // to 692, 8 short of the button. Equal room goes to the left.
    if (std::max(roomLeft, roomRight) >= tip.width) {
        x = roomLeft >= roomRight ? to.x - gap - right : to.max().x + gap + left;
        y = onScreenY(to.center().y);
    } else {
        x = onScreenX(to.center().x);
        // Above the button is tried first. With height 600, the button from 500 to 580 and a reach
        // of 30 each way, y is 618 and would cross the top, so it becomes 462 and the tip covers
        // 432 to 492. The max keeps its lower edge on the screen.
        y = to.max().y + gap + below;
        if (y + above > height) y = std::max(below, to.y - gap - above);
    }
    UnfocusTip->transform().setPosition({x, y, at.z});
}

// After the first focus ShowTip is no longer "Camera", so a late call shows nothing.
void TutorialController::CallTipCameraMove() {
    if (ShowTip != "Camera") return;
    setActive(CameraTip, true);
    startRoutine(FadeCameraTip(false));
}

void TutorialController::HideCameraMoveTip() { startRoutine(FadeCameraTip(true)); }

void TutorialController::CallFocusTip() {
    setActive(FocusTip, true);
    startRoutine(FadeFocusTip(false));
    // Recorded as shown, so the rule in update fades it away after the first focus.
    f_tip_show = false;
}

void TutorialController::ShowFocusTip() { startRoutine(FadeFocusTip(false)); }

void TutorialController::HideFocusTip() { startRoutine(FadeFocusTip(true)); }

// Called 5 seconds after update asked for it, so everything is tested again: by then the focus may
// have moved, the box may be open or the tip already on.
void TutorialController::ShowHintTip() {
    if (CurrentFocus != "focus_lock" || boxPreopened || isActive(UnlockTip)) return;
    startRoutine(UnlockHintTip(false));
    setActive(UnlockTip, true);
}

void TutorialController::HideUnfocusTip() {
    if (isActive(UnfocusTip)) startRoutine(UnfocusCameraTip(true));
    if (isActive(UnlockTip)) startRoutine(UnlockHintTip(true));
}

void TutorialController::CallInvTip() {
    if (!invTipActive) return;
    setActive(InvTip, true);
    startRoutine(InventTip(false));
}

void TutorialController::HideInvTip() { startRoutine(InventTip(true)); }

Routine TutorialController::FadeCameraTip(bool fadeAway) { return fadeTip(Tip::Camera, fadeAway); }
Routine TutorialController::FadeFocusTip(bool fadeAway) { return fadeTip(Tip::Focus, fadeAway); }
Routine TutorialController::UnlockHintTip(bool fadeAway) { return fadeTip(Tip::Unlock, fadeAway); }
Routine TutorialController::UnfocusCameraTip(bool fadeAway) { return fadeTip(Tip::Unfocus, fadeAway); }
Routine TutorialController::InventTip(bool fadeAway) { return fadeTip(Tip::Inventory, fadeAway); }

Routine TutorialController::fadeTip(Tip tip, bool fadeAway) {
    if (!fadeAway) {
        float a = 0;
        do {
            colourTip(tip, a);
            co_await nextFrame();
            a += world().deltaTime();
        } while (a <= 0.5f);
        tipFadedIn(tip);
        co_return;
    }
    float a = 0.5f;
    do {
        colourTip(tip, a);
        co_await nextFrame();
        a -= world().deltaTime();
    } while (a >= 0);
    tipFadedOut(tip);
}

void TutorialController::colourTip(Tip tip, float alpha) {
    switch (tip) {
    case Tip::Camera: colourParts(CameraTip0, CameraTip1, CameraTip2, CameraTip3, alpha); break;
    case Tip::Focus: colourParts(FocusTip0, FocusTip1, FocusTip2, FocusTip3, alpha); break;
    case Tip::Unlock: colourParts(UnlockTip0, UnlockTip1, UnlockTip2, UnlockTip3, alpha); break;
    case Tip::Unfocus: colourParts(UnfocusTip0, UnfocusTip1, UnfocusTip2, UnfocusTip3, alpha); break;
    case Tip::Inventory: colourParts(InvBack, {}, {}, InvText, alpha); break;
    }
}

// Only the camera tip times its own hiding; the others wait for update or for a call to one of the
// hide methods.
void TutorialController::tipFadedIn(Tip tip) {
    if (tip == Tip::Camera) invoke("HideCameraMoveTip", 7.5);
}

void TutorialController::tipFadedOut(Tip tip) {
    switch (tip) {
    case Tip::Camera:
        setActive(CameraTip, false);
        // Still "Camera" means that no focus was noticed while the tip was up, so the focus tip is
        // the next one due.
        if (ShowTip == "Camera") CallFocusTip();
        break;
    case Tip::Focus:
        // Before the first focus the tip is faded but left active, because update brings it back
        // only if it is active in the hierarchy.
        if (beenFocused) setActive(FocusTip, false);
        break;
    case Tip::Unlock: setActive(UnlockTip, false); break;
    case Tip::Unfocus: setActive(UnfocusTip, false); break;
    case Tip::Inventory: setActive(InvTip, false); break;
    }
}

// "ShowHintTip" and "HideCameraMoveTip" are also passed to invoke as strings in this class, so a
// rename has to cover both places.
void TutorialController::bind(Binder<TutorialController>& b) {
    b.field("ShowTip", &TutorialController::ShowTip);
    b.field("CurrentFocus", &TutorialController::CurrentFocus);
    b.field("beenFocused", &TutorialController::beenFocused);
    b.field("boxPreopened", &TutorialController::boxPreopened);
    b.field("invTipActive", &TutorialController::invTipActive);
    b.field("f_tip_show", &TutorialController::f_tip_show);
    b.field("CameraTip", &TutorialController::CameraTip);
    b.field("CameraTip0", &TutorialController::CameraTip0);
    b.field("CameraTip1", &TutorialController::CameraTip1);
    b.field("CameraTip2", &TutorialController::CameraTip2);
    b.field("CameraTip3", &TutorialController::CameraTip3);
    b.field("FocusTip", &TutorialController::FocusTip);
    b.field("FocusTip0", &TutorialController::FocusTip0);
    b.field("FocusTip1", &TutorialController::FocusTip1);
    b.field("FocusTip2", &TutorialController::FocusTip2);
    b.field("FocusTip3", &TutorialController::FocusTip3);
    b.field("UnlockTip", &TutorialController::UnlockTip);
    b.field("UnlockTip0", &TutorialController::UnlockTip0);
    b.field("UnlockTip1", &TutorialController::UnlockTip1);
    b.field("UnlockTip2", &TutorialController::UnlockTip2);
    b.field("UnlockTip3", &TutorialController::UnlockTip3);
    b.field("UnfocusTip", &TutorialController::UnfocusTip);
    b.field("UnfocusTip0", &TutorialController::UnfocusTip0);
    b.field("UnfocusTip1", &TutorialController::UnfocusTip1);
    b.field("UnfocusTip2", &TutorialController::UnfocusTip2);
    b.field("UnfocusTip3", &TutorialController::UnfocusTip3);
    b.field("InvTip", &TutorialController::InvTip);
    b.field("InvBack", &TutorialController::InvBack);
    b.field("InvText", &TutorialController::InvText);
    b.field("UnfocusBut", &TutorialController::UnfocusBut);
    b.method("CallTipCameraMove", &TutorialController::CallTipCameraMove);
    b.method("HideCameraMoveTip", &TutorialController::HideCameraMoveTip);
    b.method("CallFocusTip", &TutorialController::CallFocusTip);
    b.method("ShowFocusTip", &TutorialController::ShowFocusTip);
    b.method("HideFocusTip", &TutorialController::HideFocusTip);
    b.method("ShowHintTip", &TutorialController::ShowHintTip);
    b.method("HideUnfocusTip", &TutorialController::HideUnfocusTip);
    b.method("CallInvTip", &TutorialController::CallInvTip);
    b.method("HideInvTip", &TutorialController::HideInvTip);
    b.routine("FadeCameraTip", &TutorialController::FadeCameraTip);
    b.routine("FadeFocusTip", &TutorialController::FadeFocusTip);
    b.routine("UnlockHintTip", &TutorialController::UnlockHintTip);
    b.routine("UnfocusCameraTip", &TutorialController::UnfocusCameraTip);
    b.routine("InventTip", &TutorialController::InventTip);
}
